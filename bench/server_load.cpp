#include <algorithm>
#include <barrier>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/net/backend_call.h"
#include "platform/net/http_transport.h"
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

  std::filesystem::path cluster;
  std::vector<std::unique_ptr<ServerProcess>> servers;
  std::vector<std::string> urls;
  /// Of every request of every connection, gathered once each has finished.
  std::mutex mutex;
  std::vector<std::chrono::duration<double, std::milli>> waits;
  std::barrier<> finished{CONNECTIONS};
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
