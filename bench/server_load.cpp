#include <algorithm>
#include <filesystem>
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

/// Its database is beside the program, since the temporary folder may be in memory, where a sync is free.
struct LoadedServer {
  ~LoadedServer() { server.Stop(); }

  static std::filesystem::path Folder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() /
           fmt::format("server-load-{}", getpid());
  }

  BackendService service{{.databaseFile = Folder() / "backend.db"}};
  HttpServer server{service, {.port = "0"}};
  std::string url = "http://" + server.Address();
  std::jthread thread{[this] { server.Run(); }};
};

std::optional<LoadedServer> loaded;

void Start(const benchmark::State&) { loaded.emplace(); }

void Stop(const benchmark::State&) {
  loaded.reset();
  std::filesystem::remove_all(LoadedServer::Folder());
}

/// Each thread is one player on one connection, who sends the next request when the last is answered.
void ServerLoad(benchmark::State& state, bool writes) {
  HttpTransport transport({.url = loaded->url, .lockstep = true});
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

BENCHMARK_CAPTURE(ServerLoad, reads, false)->Apply(Configure)->Iterations(3000);
BENCHMARK_CAPTURE(ServerLoad, durableWrites, true)->Apply(Configure)->Iterations(500);

}  // namespace
}  // namespace Chainkeep::Server
