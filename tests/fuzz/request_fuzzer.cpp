#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "server/service/backend_service.h"

// A few calls in a row to a new backend, one on each line: "PATH BODY", with the token of a fresh login, or
// with none if the line begins with '!'. Whatever comes in, the service answers and keeps its promises.
namespace {

using namespace Chainkeep;

Server::ServiceOptions Options(std::filesystem::path file) {
  const UtcTime now = std::chrono::sys_days(std::chrono::year(2026) / 1 / 15);
  return {.databaseFile = std::move(file), .developer = true, .clock = [now] { return now; }, .idSeed = 1};
}

std::string TokenOf(const HttpResponse& login) {
  const std::string_view key = R"("token":")";
  const size_t start = login.body.find(key) + key.size();
  return login.body.substr(start, login.body.find('"', start) - start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int MAX_CALLS = 8;
  // A new database is seeded and migrated once; every input begins with a copy of it and the same player.
  static const auto folder = std::filesystem::path("/dev/shm") / ("fuzz-request-" + std::to_string(getpid()));
  static const auto [fresh, token] = [] {
    std::filesystem::create_directories(folder);
    std::atexit([] { std::filesystem::remove_all(folder); });
    Server::BackendService service(Options(folder / "fresh.db"));
    const HttpResponse login = service.Handle(
        {.path = "/v1/login", .body = R"({"customId":"fuzzing player","createAccount":true})"});
    if (login.status != HttpResponse::OK) __builtin_trap();
    return std::pair(folder / "fresh.db", TokenOf(login));
  }();
  const auto file = folder / "used.db";
  std::filesystem::copy_file(fresh, file, std::filesystem::copy_options::overwrite_existing);
  Server::BackendService service(Options(file));

  std::string_view input(reinterpret_cast<const char*>(data), size);
  for (int call = 0; call < MAX_CALLS && !input.empty(); ++call) {
    const std::string_view line = input.substr(0, input.find('\n'));
    input.remove_prefix(std::min(input.size(), line.size() + 1));
    const bool anonymous = line.starts_with('!');
    const std::string_view request = line.substr(anonymous);
    const size_t space = std::min(request.find(' '), request.size());
    const std::string path(request.substr(0, space));
    const EHttpMethod method = path.starts_with("/v1/content/files/") ? EHttpMethod::get : EHttpMethod::post;
    const HttpResponse answer =
        service.Handle({method, path, anonymous ? "" : token, std::string(request.substr(space))});
    if (answer.status == HttpResponse::NO_ANSWER) __builtin_trap();
  }
  return 0;
}
