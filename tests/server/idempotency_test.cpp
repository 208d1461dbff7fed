// Changes are carried out once, whoever sends them again: through a real proxy that loses their answers on
// the way back between the game's transport and a real server, and at the service itself.
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/http_transport.h"
#include "player.h"
#include "raw_requests.h"
#include "server/http/http_server.h"
#include "server/operator/operator.h"
#include "support/lossy_proxy.h"
#include "support/temp_dir.h"

namespace Chainkeep::Server {
namespace {

using namespace testing;
using Game = GameBackendClient;
using Store = DataStoreClient;

// Opens a TCP connection to the loopback address; `port` is in host byte order and `htons` turns
// it round. The caller owns the descriptor and must close it. EXPECT_EQ only records a failed
// connect, so the descriptor comes back even then.
int ConnectTo(int port) {
  const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in to{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
  return descriptor;
}

int PortOf(const std::string& address) { return std::stoi(address.substr(address.rfind(':') + 1)); }

void SendAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // `send` may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
    // into an error return; otherwise SIGPIPE would end the whole test process.
    const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(sent);
  }
}

/// The status line of the server's answer to the bytes of a request.
std::string StatusOfAnswerTo(int serverPort, std::string_view request) {
  const int descriptor = ConnectTo(serverPort);
  SendAll(descriptor, request);
  std::string heard;
  // Reads byte by byte up to the first CRLF, which ends the status line. A closed connection or an
  // error ends the loop too, leaving a short or empty text that fails the comparison.
  for (char c; !heard.ends_with("\r\n") && read(descriptor, &c, 1) == 1;) heard += c;
  close(descriptor);
  return heard;
}

std::string WithoutKey(std::string request) {
  const std::size_t line = request.find("Idempotency-Key: ");
  // The erased length includes the CRLF, so no blank line is left to end the headers early. In "A:
  // 1\r\nIdempotency-Key: k\r\n" the line starts at 6 and its CRLF is at 24, so 24 + 2 - 6 = 20
  // characters go.
  return line == std::string::npos ? request : request.erase(line, request.find("\r\n", line) + 2 - line);
}

/// One call that changes something, and a number that counts its effect.
struct Change {
  std::string name;
  std::string path;
  std::function<void(Player&, const std::map<std::string, std::string>& items)> call;
  std::string effectSql;
  int effect;  ///< Of carrying it out once.
};

// GoogleTest finds this by argument-dependent lookup; without it, a failure would show the
// parameter as raw bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

// The player reaches the server only through the proxy, while `backOffice` opens the same database
// directly, to prepare it and to measure effects. Members are built from those above them, so
// their order matters.
class LostAnswer : public TestWithParam<Change> {
 protected:
  // Stocks enough for every change to be carried out twice, as the test does: 350 GM covers two
  // subtractions of 70, and the gift has two uses.
  void SetUp() override {
    Operator admin(backOffice);
    admin.DefineItem("gem_ten", "Ten gems");
    admin.DefineItem("giftContainer", "Gift", std::vector<std::string>{"gem_ten", "gem_ten"});
    const std::string alice = player.LogIn("alice-secret");
    items = {{"gems", admin.GrantItem(alice, "gem_ten", 3)},
             {"gift", admin.GrantItem(alice, "giftContainer", 2)}};
    EXPECT_EQ(*player.Call<int>(&Game::AddCurrency, "GM", 350), 350);
  }

  // A query that yields no value counts as 0, so a change may create the first row it is measured
  // by.
  int Effect() { return static_cast<int>(backOffice.Db().Integer(GetParam().effectSql).value_or(0)); }

  TempDir folder;
  std::filesystem::path file = folder.Path() / "backend.db";
  BackendService service{{.databaseFile = file, .developer = true}};
  HttpServer server{service, {.port = "0"}};
  // Port 0 lets the system choose a free port, so the real one is read back from the address.
  int serverPort = PortOf(server.Address());
  // Joins when destroyed, which happens before `server` goes because it is declared later. The
  // join returns only once Run has.
  std::jthread serving{[this] { server.Run(); }};
  BackendService backOffice{{.databaseFile = file}};
  LossyProxy proxy{serverPort};
  Player player{std::make_unique<HttpTransport>(HttpTransport::Options{proxy.Url()})};
  std::map<std::string, std::string> items;

  // Runs before the members are destroyed, so that Run ends and joining `serving` can't hang.
  void TearDown() override { server.Stop(); }
};

const Change CHANGES[] = {
    {"SubtractCurrency", "/v1/currency/subtract",
     [](Player& player, const auto&) { player.Call<int>(&Game::SubtractCurrency, "GM", 70); },
     "SELECT amount FROM balances WHERE currency = 'GM'", -70},
    {"AddCurrency", "/v1/currency/add",
     [](Player& player, const auto&) { player.Call<int>(&Game::AddCurrency, "GM", 5); },
     "SELECT amount FROM balances WHERE currency = 'GM'", 5},
    {"ConsumeItem", "/v1/inventory/consume",
     [](Player& player, const auto& items) { player.Call(&Game::ConsumeItem, items.at("gems"), 1); },
     "SELECT sum(uses) FROM inventory WHERE item = 'gem_ten'", -1},
    {"UnlockContainer", "/v1/inventory/unlock",
     [](Player& player, const auto& items) {
       // Each unlocking grants the container's two gem_ten as new rows: 1 row becomes 3.
       player.Call<Game::Items>(&Game::UnlockContainer, items.at("gift"));
     },
     "SELECT count(*) FROM inventory WHERE item = 'gem_ten'", 2},
    {"SaveObject", "/v1/objects/save",
     [](Player& player, const auto&) {
       // The empty id asks for a new object, so carrying this out twice would add two rows.
       player.Call<std::string>(&Store::Save, StoreObject{"TowerRun", "", {{"floor", std::int64_t{3}}}});
     },
     "SELECT count(*) FROM objects", 1},
    {"UpdateAchieveData", "/v1/functions/updateAchieveData",
     [](Player& player, const auto&) {
       // Floors 0 and 1 are both counted, but the query reads only floor 0, hence an effect of 1.
       player.Call<std::string>(&Game::ExecuteFunction, "updateAchieveData",
                                R"({"towerIndex":0,"startFloor":0,"endFloor":1})");
     },
     "SELECT value ->> 0 FROM title_data WHERE key = 'tower1climbers'", 1},
};

INSTANTIATE_TEST_SUITE_P(, LostAnswer, ValuesIn(CHANGES), [](const auto& info) { return info.param.name; });

// For SubtractCurrency the balance goes 350, 280 after the lost answer, still 280 after the repeat
// with its key, then 210 after the repeat without one.
TEST_P(LostAnswer, AChangeIsSentOnceAndARepeatOfItIsNotCarriedOutAgain) {
  const int before = Effect();
  proxy.LoseAnswersTo(GetParam().path);
  GetParam().call(player, items);
  EXPECT_EQ(Effect(), before + GetParam().effect) << "carried out once, though its answer was lost";
  // ASSERT, because the lines below index the first lost request. One matcher also demands exactly
  // one request: a transport that retried by itself would fail here.
  ASSERT_THAT(proxy.Lost(), ElementsAre(HasSubstr("\r\nIdempotency-Key: "))) << "sent once, with a key";

  // Whoever sends that same change again gets an answer, and it changes nothing.
  EXPECT_EQ(StatusOfAnswerTo(serverPort, proxy.Lost()[0]), "HTTP/1.1 200 OK\r\n");
  EXPECT_EQ(Effect(), before + GetParam().effect);

  // An older client, which sends no key, is answered as before.
  EXPECT_EQ(StatusOfAnswerTo(serverPort, WithoutKey(proxy.Lost()[0])), "HTTP/1.1 200 OK\r\n");
  EXPECT_EQ(Effect(), before + 2 * GetParam().effect);
}

TEST(IdempotencyKey, IsTakenForADayByTheChangeThatWasCarriedOut) {
  // The service's clock reads this variable by reference, so adding to it moves the service's time
  // without waiting.
  UtcTime now{};
  BackendService service({.developer = true, .clock = [&] { return now; }});
  std::string token;
  const auto call = [&](const std::string& path, int amount, const std::string& key) {
    // `token` is captured by reference, so assigning it switches the player for later calls. An
    // empty key stands for none.
    return service.Handle({.path = "/v1/currency/" + path,
                           .token = token,
                           .body = fmt::format(R"({{"currency":"GM","amount":{}}})", amount),
                           .idempotencyKey = key});
  };
  const auto balance = [](int amount) { return FieldsAre(200, fmt::format(R"({{"balance":{}}})", amount)); };
  token = TokenOf(service.Handle(LoginRequest("alice-secret")));
  EXPECT_THAT(call("add", 100, ""), balance(100));

  EXPECT_THAT(call("subtract", 200, "k1"), FieldsAre(409, HasSubstr("insufficientFunds")));
  EXPECT_THAT(call("subtract", 30, "k1"), balance(70)) << "a refusal changed nothing and takes no key";
  // Repeating the same request gives the first answer, 70 rather than 40.
  EXPECT_THAT(call("subtract", 30, "k1"), balance(70));
  // A key belongs to one exact request: another amount or another path under it is refused.
  EXPECT_THAT(call("subtract", 31, "k1"), FieldsAre(422, HasSubstr("keyReused")));
  EXPECT_THAT(call("add", 30, "k1"), FieldsAre(422, HasSubstr("keyReused")));
  EXPECT_THAT(call("subtract", 30, "k 2"), FieldsAre(400, HasSubstr("idempotency key")));
  EXPECT_THAT(call("subtract", 30, std::string(65, 'k')), FieldsAre(400, HasSubstr("idempotency key")));

  token = TokenOf(service.Handle(LoginRequest("bob-secret")));
  EXPECT_THAT(call("add", 30, "k1"), balance(30)) << "each player's keys are their own";

  now += std::chrono::hours(25);
  token = TokenOf(service.Handle(LoginRequest("alice-secret")));
  EXPECT_THAT(call("subtract", 30, "k1"), balance(40)) << "a key is forgotten after a day";
  // Alice's and Bob's earlier keys are gone; only the one just taken again remains.
  EXPECT_EQ(service.Db().Integer("SELECT count(*) FROM idempotency_keys"), 1);
}

}  // namespace
}  // namespace Chainkeep::Server
