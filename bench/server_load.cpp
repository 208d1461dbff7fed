#include <algorithm>
#include <barrier>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/net/backend_call.h"
#include "platform/net/http_transport.h"
#include "platform/storage/parse_number.h"
#include "server/store/database.h"
#include "support/server_process.h"

namespace Chainkeep::Server {
namespace {

constexpr int CONNECTIONS = 32;

/// Beside the program, since the temporary folder may be in memory, where a sync is free.
std::filesystem::path Folder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() /
         fmt::format("server-load-{}", getpid());
}

/// The fields of /proc/PID/stat after the process's name, from its state on (so [1] is its parent, [11] and
/// [12] its user and system time in ticks); none if it has gone.
std::vector<std::string> StatFields(pid_t process) {
  std::ifstream file(fmt::format("/proc/{}/stat", process));
  const std::string stat(std::istreambuf_iterator<char>(file), {});
  // The name, in brackets, may hold spaces.
  std::istringstream rest(stat.substr(std::min(stat.size(), stat.rfind(')') + 2)));
  std::vector<std::string> fields;
  for (std::string field; rest >> field;) fields.push_back(field);
  return fields;
}

/// In seconds.
double CpuSeconds(const std::vector<std::string>& fields) {
  if (fields.size() < 13) return 0;
  const double ticks =
      ParseNumber<double>(fields[11]).value_or(0) + ParseNumber<double>(fields[12]).value_or(0);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Of the PostgreSQL cluster whose main process is `main`: it and its children, one of which serves each
/// connection.
double ClusterCpuSeconds(pid_t main) {
  double seconds = CpuSeconds(StatFields(main));
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const auto process = ParseNumber<pid_t>(entry.path().filename().native());
    if (!process) continue;
    const std::vector<std::string> fields = StatFields(*process);
    if (fields.size() > 1 && ParseNumber<pid_t>(fields[1]) == main) seconds += CpuSeconds(fields);
  }
  return seconds;
}

/// The `chainkeep-server` processes, as an operator runs them, on an SQLite file or on a PostgreSQL cluster
/// of their own that keeps its data in Folder().
struct Load {
  Load(bool onPostgresql, int serverCount) {
    std::filesystem::create_directories(Folder());
    std::string database = Folder() / "backend.db";
    if (onPostgresql) {
      cluster = Folder() / "cluster";
      if (std::system(fmt::format("'{}' start '{}' '{}'", CHAINKEEP_POSTGRESQL_SCRIPT, cluster.native(),
                                  Folder().native())
                          .c_str()) != 0) {
        throw std::runtime_error("cannot start PostgreSQL");
      }
      std::string connection;
      std::getline(std::ifstream(cluster), connection);
      Database::Open(connection)->RunScript("CREATE DATABASE load");
      database = connection.substr(0, connection.rfind("dbname=")) + "dbname=load";
      // host=FOLDER, where the script keeps the data.
      const std::string folder = connection.substr(5, connection.find(' ') - 5);
      std::ifstream(folder + "/data/postmaster.pid") >> clusterProcess;
    }
    for (int i = 0; i < serverCount; ++i) {
      servers.push_back(std::make_unique<ServerProcess>(database, ServerProcess::Serving()));
      urls.push_back(servers.back()->AwaitUrl());
    }
  }

  ~Load() {
    for (auto& server : servers) server->Stop(SIGTERM);
    if (!cluster.empty()) {
      [[maybe_unused]] const int ignored =
          std::system(fmt::format("'{}' stop '{}'", CHAINKEEP_POSTGRESQL_SCRIPT, cluster.native()).c_str());
    }
    std::filesystem::remove_all(Folder());
  }

  /// The server processes' CPU time and the cluster's, in seconds.
  std::pair<double, double> CpuSeconds() const {
    double servers = 0;
    for (const auto& server : this->servers) servers += Server::CpuSeconds(StatFields(server->Id()));
    return {servers, clusterProcess ? ClusterCpuSeconds(clusterProcess) : 0};
  }

  std::filesystem::path cluster;
  pid_t clusterProcess = 0;
  std::vector<std::unique_ptr<ServerProcess>> servers;
  std::vector<std::string> urls;
  /// Of every request of every connection, gathered once each has finished.
  std::mutex mutex;
  std::vector<std::chrono::duration<double, std::milli>> waits;
  std::barrier<> ready{CONNECTIONS};
  std::barrier<> finished{CONNECTIONS};
  std::pair<double, double> cpuAtStart;
};

std::optional<Load> loaded;

/// The range's arguments: PostgreSQL or not, and the number of servers.
void Start(const benchmark::State& state) { loaded.emplace(state.range(0) != 0, state.range(1)); }

void Stop(const benchmark::State&) { loaded.reset(); }

/// Each thread is one player on one connection, who sends the next request when the last is answered. The
/// players alternate between the servers.
void ServerLoad(benchmark::State& state, bool writes) {
  const auto& urls = loaded->urls;
  HttpTransport transport({.url = urls[state.thread_index() % urls.size()], .lockstep = true});
  const auto ask = [&](const HttpRequest& request) {
    transport.Send(0, request);
    return transport.Poll().at(0).response;
  };
  const auto login = ask(PostRequest(
      "/v1/login", {{"customId", std::to_string(state.thread_index())}, {"createAccount", true}}));
  const std::string token = TokenOf(login).value();
  // Every player has logged in, and none has begun, until the library's own barrier at the loop.
  loaded->ready.arrive_and_wait();
  if (state.thread_index() == 0) loaded->cpuAtStart = loaded->CpuSeconds();

  std::vector<std::chrono::duration<double, std::milli>> waits;
  for ([[maybe_unused]] auto call : state) {
    // A value that differs each time, or SQLite might find nothing to write.
    HttpRequest request =
        writes
            ? PostRequest("/v1/data/set", {{"values", {{"SaveData", fmt::format("{:2000}", waits.size())}}}})
            : PostRequest("/v1/title/data", {{"keys", {"latestVersion", "tower1climbers"}}});
    request.token = token;
    const auto sent = std::chrono::steady_clock::now();
    if (ask(request).status != HttpResponse::OK) state.SkipWithError("a request failed");
    waits.push_back(std::chrono::steady_clock::now() - sent);
  }
  state.SetItemsProcessed(state.iterations());
  {
    const std::scoped_lock lock(loaded->mutex);
    loaded->waits.insert(loaded->waits.end(), waits.begin(), waits.end());
  }
  loaded->finished.arrive_and_wait();
  if (state.thread_index() == 0) {
    auto& all = loaded->waits;
    std::ranges::sort(all);
    state.counters["p99_ms"] = all[all.size() * 99 / 100].count();
    // CPU time a request, which the load of the machine changes less than the rates.
    const auto [servers, database] = loaded->CpuSeconds();
    const double requests = static_cast<double>(all.size());
    state.counters["server_cpu_us"] = (servers - loaded->cpuAtStart.first) * 1e6 / requests;
    if (loaded->clusterProcess) {
      state.counters["database_cpu_us"] = (database - loaded->cpuAtStart.second) * 1e6 / requests;
    }
  }
}

void Configure(benchmark::internal::Benchmark* benchmark) {
  benchmark->Setup(Start)->Teardown(Stop)->Threads(CONNECTIONS)->UseRealTime();
}

// Arguments: on PostgreSQL, servers.
BENCHMARK_CAPTURE(ServerLoad, reads, false)->Apply(Configure)->Args({0, 1})->Iterations(3000);
BENCHMARK_CAPTURE(ServerLoad, durableWrites, true)->Apply(Configure)->Args({0, 1})->Iterations(500);
BENCHMARK_CAPTURE(ServerLoad, postgresqlReads, false)->Apply(Configure)->Args({1, 1})->Iterations(3000);
BENCHMARK_CAPTURE(ServerLoad, postgresqlDurableWrites, true)->Apply(Configure)->Args({1, 1})->Iterations(500);
BENCHMARK_CAPTURE(ServerLoad, postgresqlReads, false)->Apply(Configure)->Args({1, 2})->Iterations(3000);
BENCHMARK_CAPTURE(ServerLoad, postgresqlDurableWrites, true)->Apply(Configure)->Args({1, 2})->Iterations(500);

}  // namespace
}  // namespace Chainkeep::Server
