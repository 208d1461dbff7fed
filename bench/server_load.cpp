#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/net/backend_call.h"
#include "platform/net/http_transport.h"
#include "server/http/http_server.h"

namespace Chainkeep::Server {
namespace {

constexpr int CONNECTIONS = 32;

/// Beside the program, since the temporary folder may be in memory, where a sync is free.
std::filesystem::path Folder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() /
         fmt::format("server-load-{}", getpid());
}

/// One server on a thread of this process, with the connections to its database that it opens.
struct LoadedServer {
  explicit LoadedServer(const std::string& database) : service({.databaseFile = database}) {}
  ~LoadedServer() { server.Stop(); }

  BackendService service;
  HttpServer server{service, {.port = "0"}};
  std::string url = "http://" + server.Address();
  std::jthread thread{[this] { server.Run(); }};
};

/// The servers, on an SQLite file or a PostgreSQL cluster of their own that keeps its data in Folder().
struct Load {
  Load(bool onPostgresql, int serverCount) {
    std::string database = Folder() / "backend.db";
    if (onPostgresql) {
      std::filesystem::create_directories(Folder());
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
    for (int i = 0; i < serverCount; ++i) servers.push_back(std::make_unique<LoadedServer>(database));
  }

  ~Load() {
    servers.clear();
    if (!cluster.empty()) {
      [[maybe_unused]] const int ignored =
          std::system(fmt::format("'{}' stop '{}'", CHAINKEEP_POSTGRESQL_SCRIPT, cluster.native()).c_str());
    }
    std::filesystem::remove_all(Folder());
  }

  std::filesystem::path cluster;
  std::vector<std::unique_ptr<LoadedServer>> servers;
};

std::optional<Load> loaded;

/// The range's arguments: PostgreSQL or not, and the number of servers.
void Start(const benchmark::State& state) { loaded.emplace(state.range(0) != 0, state.range(1)); }

void Stop(const benchmark::State&) { loaded.reset(); }

/// Each thread is one player on one connection, who sends the next request when the last is answered.
void ServerLoad(benchmark::State& state, bool writes) {
  const auto& servers = loaded->servers;
  HttpTransport transport({.url = servers[state.thread_index() % servers.size()]->url, .lockstep = true});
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
  std::ranges::sort(waits);
  state.SetItemsProcessed(state.iterations());
  state.counters["p99_ms"] = {waits[waits.size() * 99 / 100].count(), benchmark::Counter::kAvgThreads};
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
