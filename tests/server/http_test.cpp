/*
 * Tests the HTTP server over real sockets, both on a thread of this process and as a separate
 * program, together with the client's HttpTransport. Socket sends raw bytes for what a proper
 * client would not send, and SlowClients keeps connections busy with requests that arrive in
 * drips. The last group runs the server program on SQLite and on PostgreSQL, ends it by a signal
 * amid writes, and compares what is stored with what was acknowledged. It also runs the operator's
 * commands beside a live server.
 */
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/net/http_transport.h"
#include "raw_requests.h"
#include "server/http/http_server.h"
#include "stores.h"
#include "support/server_process.h"
#include "support/temp_dir.h"

namespace Chainkeep::Server {
namespace {

using namespace std::chrono_literals;
using namespace testing;

HttpResponse Ask(const std::string& url, HttpRequest request, std::chrono::milliseconds limit = 15s) {
  HttpTransport transport({url, limit, true});
  transport.Send(1, std::move(request));
  // Polls just once, so the transport must have its answer by then. If it had none, at(0) would
  // throw.
  return transport.Poll().at(0).response;
}

/// A client that need not speak HTTP, from any address of the loopback network.
class Socket {
 public:
  explicit Socket(const std::string& address, const char* from = "127.0.0.1") {
    // Port 0 leaves the choice of the sender's port to the system.
    const sockaddr_in source{AF_INET, 0, {inet_addr(from)}};
    EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    const sockaddr_in to{
        AF_INET, htons(std::stoi(address.substr(address.rfind(':') + 1))), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
  }
  // The descriptor is closed here, so a copy would close it twice. SlowClients therefore holds its
  // sockets by pointer.
  ~Socket() { close(descriptor); }

  /// Returns all that the server says until it hangs up.
  std::string Say(std::string_view bytes) {
    // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise SIGPIPE
    // and end the whole test program.
    send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string heard;
    // Ends only when the server closes or resets the connection, so a request that keeps it open
    // needs "Connection: close".
    for (char c; read(descriptor, &c, 1) == 1;) heard += c;
    return heard;
  }

  /// Returns one answer, and leaves the connection open.
  std::string Ask(std::string_view request) {
    send(descriptor, request.data(), request.size(), MSG_NOSIGNAL);
    std::string heard;
    // Reads single bytes so as to stop right after the blank line and leave the body in the socket
    // for the recv below.
    for (char c; !heard.ends_with("\r\n\r\n") && read(descriptor, &c, 1) == 1;) heard += c;
    const std::size_t length = heard.find("Content-Length: ");
    // 16 is the length of "Content-Length: ", and stoul stops at the end of the line. Without that
    // header the body counts as empty.
    std::string body(length == std::string::npos ? 0 : std::stoul(heard.substr(length + 16)), '\0');
    if (!body.empty()) EXPECT_EQ(recv(descriptor, body.data(), body.size(), MSG_WAITALL), std::ssize(body));
    return heard + body;
  }

  /// Sends one byte of a request, and says whether the server has hung up. With no byte left, it sends none.
  bool SendsByte(std::string_view request, std::size_t& sent) {
    if (sent >= request.size()) return true;
    return send(descriptor, &request[sent++], 1, MSG_NOSIGNAL) == 1;
  }

 private:
  int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

/// Clients that send a request a byte at a time, every tenth of a second.
class SlowClients {
 public:
  // These 48 bytes, sent at ten a second, take nearly five seconds.
  static constexpr std::string_view REQUEST = "POST /v1/login HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}";

  SlowClients(const std::string& address, int count, const char* from) {
    for (int i = 0; i < count; ++i) sockets.emplace_back(std::make_unique<Socket>(address, from), 0);
    // Started only after all sockets are there, so filling the list needs no lock.
    sender = std::jthread([this](const std::stop_token& stop) {
      for (; !stop.stop_requested(); std::this_thread::sleep_for(100ms)) {
        // The lock ends with the loop's body, before the sleep, so HungUpOn never waits for the
        // pause.
        const std::lock_guard lock(mutex);
        // A failed send adds one. The first byte after a hang-up is often still accepted, so the
        // count may lag behind by a round.
        for (auto& [socket, sent] : sockets) hungUpOn += !socket->SendsByte(REQUEST, sent);
      }
    });
  }

  /// Sending again to a connection that has been hung up on counts again.
  int HungUpOn() {
    const std::lock_guard lock(mutex);
    return hungUpOn;
  }

 private:
  std::mutex mutex;
  std::vector<std::pair<std::unique_ptr<Socket>, std::size_t>> sockets;
  int hungUpOn = 0;
  // Declared last and so destroyed first: its destructor asks the loop to stop and joins it while
  // the mutex and the sockets still exist.
  std::jthread sender;
};

/// A server on a thread of this process.
struct LocalServer {
  explicit LocalServer(const HttpServer::Options& options) : server(service, options) {}
  // Run knows nothing of the thread's stop token, so without Stop the join of the thread would
  // wait for ever.
  ~LocalServer() { server.Stop(); }

  BackendService service{{}};
  HttpServer server;
  std::string address = server.Address();
  // Must stay the last member, as it uses the server at once and has to be joined before the
  // server and its service are destroyed.
  std::jthread thread{[this] { server.Run(); }};
};

TEST(HttpServer, BrokenAndOversizedRequestsGetAReasonAndHarmNobody) {
  const LocalServer local({.port = "0"});
  const std::string post = "POST /v1/login HTTP/1.1\r\n";
  // Sizes are judged as soon as they are declared: the case with 99999999999 sends no body at all
  // and must still get its 413. The path with ".." is met by the demand for a login, before any
  // file matters.
  const std::pair<std::string, std::string> cases[] = {
      {"400", "\x16\x03\x01 hello\r\n\r\n"},
      {"400", post + "Content-Length: -1\r\n\r\n"},
      {"405", "DELETE /v1/time HTTP/1.1\r\n\r\n"},
      {"401", "GET /v1/content/files/../../../etc/passwd HTTP/1.0\r\n\r\n"},
      {"413", post + "Content-Length: 99999999999\r\n\r\n"},
      {"413", post + "Content-Length: 500000\r\n\r\n" + std::string(500'000, ' ')},
      {"413", post + "Transfer-Encoding: chunked\r\n\r\nFFFFFF\r\n"},
      {"413", post + "X: " + std::string(100'000, 'x') + "\r\n\r\n"},
  };
  for (const auto& [status, bytes] : cases) {
    EXPECT_THAT(Socket(local.address).Say(bytes),
                AllOf(StartsWith("HTTP/1.1 " + status), HasSubstr("\"message\"")))
        << bytes.substr(0, 60);
  }
  // After all these requests an ordinary login must still succeed on the same server.
  EXPECT_EQ(Ask("http://" + local.address + "/", LoginRequest()).status, 200);
}

TEST(HttpServer, TheWebGameIsServedBesideTheApi) {
  TempDir folder;
  create_directory(folder.Path() / "web");
  // The padding gives the page enough repetition to be worth compressing. That the doctype cannot
  // be read in the answer shows that it was.
  std::ofstream(folder.Path() / "web" / "index.html") << "<!doctype html>" << std::string(3000, ' ');
  ServerProcess server(folder.Path() / "backend.db",
                       {"--listen", "127.0.0.1:0", "--web", folder.Path() / "web"});
  const std::string url = server.AwaitUrl();
  const auto get = [&](const std::string& head) {
    return Socket(url).Say(head + " HTTP/1.1\r\nAccept-Encoding: gzip\r\nConnection: close\r\n\r\n");
  };
  EXPECT_THAT(get("GET /?lang=ja"),
              AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("Content-Type: text/html; charset=utf-8"),
                    HasSubstr("Content-Encoding: gzip"), HasSubstr("Vary: Accept-Encoding"),
                    HasSubstr("X-Chainkeep-Backend: same-origin"), Not(HasSubstr("<!doctype"))));
  // The database does lie there, one folder above the web folder, so only the server's own check
  // keeps it from being sent.
  EXPECT_THAT(get("GET /../backend.db"), StartsWith("HTTP/1.1 404"));
  EXPECT_THAT(get("GET /v1/content/files/x"), StartsWith("HTTP/1.1 401"))
      << "the API's downloads stay its own";
  EXPECT_THAT(get("POST /index.html"), AllOf(StartsWith("HTTP/1.1 404"), HasSubstr("unknownCall")));
  EXPECT_EQ(Ask(url, LoginRequest()).status, 200);
}

TEST(HttpServer, IdleConnectionsAreLimitedAndHungUpOn) {
  const LocalServer local({.port = "0", .patience = 1s, .maxConnections = 1});
  // Has to connect first to take the only place. The next client is then hung up on without a
  // word, and this one too once its unfinished request has used up the second of patience.
  Socket dawdler(local.address);
  EXPECT_EQ(Socket(local.address).Say("GET / HTTP/1.0\r\n\r\n"), "");
  EXPECT_EQ(dawdler.Say("POST /v1/lo"), "");
}

TEST(HttpServer, SlowClientsOfOneAddressLockNobodyElseOut) {
  // Of the 40 slow connections at most 8 may stay, which leaves 24 of the 32 places to others.
  // Without the limit for one address they would fill them all.
  const LocalServer local({.port = "0", .maxConnections = 32, .maxConnectionsPerAddress = 8});
  const SlowClients slow(local.address, 40, "127.0.0.2");
  std::this_thread::sleep_for(300ms);  // For the server to have taken them all.
  for (int player = 0; player < 10; ++player) {
    const HttpResponse answer =
        Ask("http://" + local.address + "/", LoginRequest(fmt::format("player {}", player)));
    EXPECT_EQ(answer.status, 200) << answer.body;
  }
}

TEST(HttpServer, ARequestsHeadMustComeSoonButAKeptConnectionMayStandIdle) {
  const LocalServer local({.port = "0", .headPatience = 300ms});
  SlowClients slow(local.address, 1, "127.0.0.1");
  std::this_thread::sleep_for(1500ms);  // About half its request's head.
  EXPECT_GT(slow.HungUpOn(), 0);

  Socket kept(local.address);
  const std::string_view request = "POST /v1/time HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}";
  EXPECT_THAT(kept.Ask(request), StartsWith("HTTP/1.1 401"));
  // Longer than the 300 ms allowed for a head, but between two requests that limit must not run.
  // The 401 only shows that the request was answered.
  std::this_thread::sleep_for(800ms);
  EXPECT_THAT(kept.Ask(request), StartsWith("HTTP/1.1 401"));
}

TEST(HttpTransport, ASilentOrAbsentServerEndsInNoAnswer) {
  BackendService service({});
  // The server listens but is never run, so connections are taken up and nothing answers. After
  // the reset the port is closed and connecting itself fails.
  std::optional<HttpServer> neverRun(std::in_place, service, HttpServer::Options{.port = "0"});
  const std::string url = "http://" + neverRun->Address();
  EXPECT_THAT(Ask(url, LoginRequest(), 50ms), FieldsAre(HttpResponse::NO_ANSWER, HasSubstr("Timeout")));
  neverRun.reset();
  EXPECT_THAT(Ask(url, LoginRequest()), FieldsAre(HttpResponse::NO_ANSWER, HasSubstr("connect")));
  EXPECT_THAT(Ask("file:///etc", {EHttpMethod::get, "/passwd"}),
              FieldsAre(HttpResponse::NO_ANSWER, HasSubstr("protocol")));
}

class ServerProgram : public TestWithParam<EStore> {
 protected:
  // Signal 0 ends nothing, so this waits for the command to finish by itself and returns its exit
  // code.
  int Run(std::vector<std::string> arguments) { return ServerProcess(file, std::move(arguments)).Stop(0); }

  /// Keeps several writes under way, and sends the signal in the midst of them. Returns the exit code.
  int WriteUntil(int signal) {
    ServerProcess server(file, ServerProcess::Serving());
    const std::string url = server.AwaitUrl();
    const HttpRequest climb{.path = "/v1/functions/updateAchieveData",
                            .token = TokenOf(Ask(url, LoginRequest())),
                            .body = R"({"towerIndex":0,"startFloor":0,"endFloor":1})"};
    HttpTransport transport({url});
    std::optional<int> exitCode;
    const int goal = sent + 100;
    // Goes on after the server has ended until each open request has its answer, which may be a
    // failure. Otherwise some acknowledged writes could be left out of the count.
    for (int open = 0; open > 0 || !exitCode; std::this_thread::yield()) {
      // Keeps up to six requests open. The running total also serves as the request's id, so ids
      // do not repeat between rounds.
      for (; open < 6 && !exitCode; ++open) transport.Send(++sent, climb);
      for (const auto& answer : transport.Poll()) --open, acknowledged += answer.response.status == 200;
      if (sent >= goal && !exitCode) exitCode = server.Stop(signal);
    }
    return *exitCode;
  }

  int StoredClimbers() {
    // Opens the database directly, so the server that wrote to it should have ended first.
    BackendService service({file});
    if (GetParam() == EStore::sqlite) EXPECT_EQ(service.Db().Text("PRAGMA integrity_check"), "ok");
    const auto climbers = service.Db().Text("SELECT value FROM title_data WHERE key = 'tower1climbers'");
    return nlohmann::json::parse(climbers.value()).at(0).get<int>();
  }

  TestDatabase database{GetParam()};
  std::filesystem::path file = database.Location();
  // Both totals run on through all rounds of a test, as the stored count does.
  int sent = 0;
  int acknowledged = 0;
};

INSTANTIATE_TEST_SUITE_P(, ServerProgram, Values(EStore::sqlite, EStore::postgresql),
                         [](const auto& info) { return StoreName(info.param); });

TEST_P(ServerProgram, AKillUnderWritesLosesNothingAcknowledged) {
  for (int round = 1; round <= 3; ++round) {
    WriteUntil(SIGKILL);
    // At most six of a round's hundred or more requests are open when the signal comes, so at
    // least 94 have been answered.
    EXPECT_GT(acknowledged, 90 * round);
    // A write may be stored and its answer cut off by the kill, so more than the acknowledged ones
    // may be found, but not more than were sent.
    EXPECT_THAT(StoredClimbers(), AllOf(Ge(acknowledged), Le(sent)));
  }
}

TEST_P(ServerProgram, ATerminatedServerAnswersEveryWriteThatItMade) {
  EXPECT_EQ(WriteUntil(SIGTERM), 0);
  // Here the numbers must be equal: a server that is asked to end may not store a write and leave
  // it unanswered.
  EXPECT_EQ(StoredClimbers(), acknowledged);
}

TEST_P(ServerProgram, TheOperatorsCommandsWorkOnADatabaseThatIsBeingServed) {
  const bool isFile = GetParam() == EStore::sqlite;
  // The command must fail instead of creating a database at a mistyped path.
  if (isFile) EXPECT_EQ(Run({"set-title", "latestVersion", "1"}), 1) << "there is no database yet";
  ServerProcess server(file, ServerProcess::Serving());
  const std::string url = server.AwaitUrl();
  const HttpResponse login = Ask(url, LoginRequest());
  const auto ask = [&](const std::string& call) {
    return Ask(url, {.path = "/v1/" + call, .token = TokenOf(login), .body = R"({"keys":["latestVersion"]})"})
        .body;
  };

  EXPECT_EQ(Run({"set-title", "latestVersion", "10004"}), 0);
  EXPECT_EQ(Run({"post-news", "fair", "--title", "Fair", "--body", "Come!", "--golds", "70"}), 0);
  // The file exists but is no picture. The command must fail and post nothing, which the search
  // for "Bad" below confirms.
  EXPECT_EQ(Run({"post-news", "bad", "--title", "Bad", "--body", "", "--picture", "/proc/self/exe"}), 1);
  EXPECT_EQ(Run({"remove-news", "welcome"}), 0);
  EXPECT_EQ(Run({"define-item", "gem_one", "A gem"}), 0);
  // One unknown content spoils the whole definition, so the box does not exist when it is granted
  // next.
  EXPECT_EQ(Run({"define-item", "box", "A box", "--contains", "gem_one", "typo"}), 1);
  EXPECT_EQ(Run({"grant-item", MemberOf(login, "playerId"), "box"}), 1);
  EXPECT_EQ(Run({"grant-item", MemberOf(login, "playerId"), "gem_one", "--uses", "4"}), 0);
  // The server has been running since before the commands, so it must read their changes from the
  // database without a restart.
  EXPECT_THAT(ask("title/data"), HasSubstr("10004"));
  // The quotes are escaped because the golds stand in JSON that is itself a string within the
  // answer.
  EXPECT_THAT(ask("title/news"), AllOf(HasSubstr(R"(\"golds\":70)"), Not(ContainsRegex("welcome|Bad"))));
  EXPECT_THAT(ask("inventory/list"), HasSubstr(R"("remainingUses":4)"));

  const auto copy = database.Folder() / "copy.db";
  if (!isFile) {
    ServerProcess backup(file, {"backup", copy});
    // For PostgreSQL the command makes no copy, but names the tool for it and exits with 1.
    EXPECT_THAT(backup.ReadLine(), HasSubstr("pg_dump"));
    EXPECT_EQ(backup.Stop(0), 1);
    EXPECT_EQ(ServerProcess(file, {"show"}).ReadLine(), "title\tlatestVersion\t10004");
    return;
  }
  EXPECT_EQ(Run({"backup", copy}), 0);
  EXPECT_EQ(Run({"backup", copy}), 1) << "an earlier backup is kept";
  // The copy must work as a database of its own, with the change made while the server was
  // running.
  EXPECT_EQ(ServerProcess(copy, {"show"}).ReadLine(), "title\tlatestVersion\t10004");
}

}  // namespace
}  // namespace Chainkeep::Server
