// Several servers on one database behave as one.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/net/backend_call.h"
#include "platform/net/http_transport.h"
#include "raw_requests.h"
#include "server/operator/operator.h"
#include "stores.h"
#include "support/server_process.h"

namespace Chainkeep::Server {
namespace {

using namespace testing;
using Json = nlohmann::json;

constexpr int SERVERS = 2;
constexpr int CLIENTS = 32;
constexpr int PLAYERS = 4;
constexpr int ROUNDS = 12;
constexpr int START_BALANCE = 500;
constexpr int PRICE = 7;
constexpr int GIFTS = 6;
constexpr int MAX_OBJECTS = 16;
constexpr std::size_t MAX_DATA_BYTES = 8 << 20;
constexpr std::size_t VALUE_BYTES = 1 << 20;

/// What the answers acknowledged, for one player.
struct Acknowledged {
  int spends = 0;
  std::map<std::string, int> unlocks;   ///< By gift.
  std::map<int, std::string> statuses;  ///< Any status but 200, with a body.
};

class SeveralServers : public Test {
 protected:
  SeveralServers() {
    for (int i = 0; i < SERVERS; ++i) {
      // All the players come from one address here, as from behind one router: since a change's connection is
      // closed once answered, they stay within the cap of one address.
      servers.push_back(std::make_unique<ServerProcess>(database.Location(), ServerProcess::Serving()));
      urls.push_back(servers.back()->AwaitUrl());
    }
  }

  static HttpResponse Ask(HttpTransport& transport, HttpRequest request) {
    transport.Send(1, std::move(request));
    return transport.Poll().at(0).response;
  }

  /// Returns the player's id and token, with START_BALANCE of GM.
  std::pair<std::string, std::string> LogIn(const std::string& customId) {
    HttpTransport transport({.url = urls[0], .lockstep = true});
    const HttpResponse login = Ask(transport, LoginRequest(customId));
    backOffice.Db().Run("INSERT INTO balances VALUES (?, 'GM', ?)",
                        {MemberOf(login, "playerId"), START_BALANCE});
    return {MemberOf(login, "playerId"), Server::TokenOf(login)};
  }

  TestDatabase database{EStore::postgresql};
  BackendService backOffice{{database.Location()}};
  std::vector<std::unique_ptr<ServerProcess>> servers;
  std::vector<std::string> urls;
};

TEST_F(SeveralServers, PlayersWhoseRequestsRaceThroughTwoServersAreNeverGrantedOrChargedTwice) {
  const auto ask = Ask;
  std::vector<std::string> players, tokens;
  std::vector<std::vector<std::string>> gifts(PLAYERS);
  Operator admin(backOffice);
  admin.DefineItem("gem", "A gem");
  admin.DefineItem("gift", "A gift", std::vector<std::string>{"gem"});
  for (int p = 0; p < PLAYERS; ++p) {
    const auto [player, token] = LogIn(fmt::format("racer-{}", p));
    players.push_back(player);
    tokens.push_back(token);
    for (int g = 0; g < GIFTS; ++g) gifts[p].push_back(admin.GrantItem(players[p], "gift"));
  }

  std::mutex mutex;
  std::vector<Acknowledged> acknowledged(PLAYERS);
  {
    std::vector<std::jthread> clients;
    for (int c = 0; c < CLIENTS; ++c) {
      clients.emplace_back([&, c] {
        const int p = c % PLAYERS;
        HttpTransport transport({.url = urls[c % SERVERS], .lockstep = true});
        const std::string value(VALUE_BYTES, static_cast<char>('a' + c % 26));
        for (int round = 0; round < ROUNDS; ++round) {
          const std::string& gift = gifts[p][(round + c) % GIFTS];
          const std::pair<std::string, Json> calls[] = {
              {"currency/subtract", {{"currency", "GM"}, {"amount", PRICE}}},
              {"objects/save", {{"className", "Run"}, {"fields", {{"round", round}}}}},
              {"inventory/unlock", {{"itemInstanceId", gift}}},
              {"data/set", {{"values", {{fmt::format("k{}", (c + round) % 12), value}}}}},
          };
          for (const auto& [call, body] : calls) {
            const HttpResponse answer = ask(transport, {.path = "/v1/" + call,
                                                        .token = tokens[p],
                                                        .body = body.dump(),
                                                        .idempotencyKey = NewIdempotencyKey()});
            const std::lock_guard lock(mutex);
            if (answer.status != 200) {
              acknowledged[p].statuses.emplace(answer.status, answer.body);
            } else if (call == "currency/subtract") {
              ++acknowledged[p].spends;
            } else if (call == "inventory/unlock") {
              ++acknowledged[p].unlocks[gift];
            }
          }
        }
      });
    }
  }

  Database& db = backOffice.Db();
  for (int p = 0; p < PLAYERS; ++p) {
    SCOPED_TRACE(p);
    const Acknowledged& answers = acknowledged[p];
    const Database::Parameters player = {players[p]};
    EXPECT_EQ(db.Integer("SELECT amount FROM balances WHERE account = ?", player),
              START_BALANCE - PRICE * answers.spends);
    EXPECT_EQ(answers.spends, START_BALANCE / PRICE) << "the clients together ask for more than there is";
    EXPECT_EQ(db.Integer("SELECT count(*) FROM objects WHERE account = ?", player), MAX_OBJECTS);
    EXPECT_THAT(answers.unlocks, AllOf(SizeIs(GIFTS), Each(Pair(_, 1))));
    EXPECT_EQ(db.Integer("SELECT count(*) FROM inventory WHERE account = ? AND item = 'gem'", player), GIFTS);
    EXPECT_EQ(db.Integer("SELECT count(*) FROM inventory WHERE account = ? AND item = 'gift'", player), 0);
    EXPECT_LE(db.Integer("SELECT sum(size) FROM player_data WHERE account = ?", player), MAX_DATA_BYTES);
    // Refusals only: the spends that found too little, the gifts already open, the data over the limit.
    for (const auto& [status, body] : answers.statuses) {
      EXPECT_THAT(body, ContainsRegex("insufficientFunds|unknownItem|overQuota")) << status;
    }
  }
  for (const auto& server : servers) EXPECT_EQ(server->Stop(SIGTERM), 0);
}

TEST_F(SeveralServers, AChangeSentAgainThroughBothServersAtOnceIsCarriedOutOnce) {
  const auto [player, token] = LogIn("repeater");
  const HttpRequest spend{.path = "/v1/currency/subtract",
                          .token = token,
                          .body = Json{{"currency", "GM"}, {"amount", PRICE}}.dump(),
                          .idempotencyKey = NewIdempotencyKey()};
  std::mutex mutex;
  std::vector<std::string> answers;
  {
    std::vector<std::jthread> clients;
    for (int c = 0; c < CLIENTS / 2; ++c) {
      clients.emplace_back([&, c] {
        HttpTransport transport({.url = urls[c % SERVERS], .lockstep = true});
        const HttpResponse answer = Ask(transport, spend);
        const std::lock_guard lock(mutex);
        answers.push_back(fmt::format("{} {}", answer.status, answer.body));
      });
    }
  }
  EXPECT_THAT(answers, Each(fmt::format(R"(200 {{"balance":{}}})", START_BALANCE - PRICE)));
  EXPECT_EQ(backOffice.Db().Integer("SELECT amount FROM balances WHERE account = ?", {player}),
            START_BALANCE - PRICE);
}

TEST(OnPostgresql, ARestartOfTheDatabaseLosesNothingAnsweredAndTheServerServesOn) {
  TestCluster cluster;
  ServerProcess server(cluster.Location(), ServerProcess::Serving());
  HttpTransport transport({.url = server.AwaitUrl(), .lockstep = true});
  const auto ask = [&](const HttpRequest& request) {
    transport.Send(1, request);
    return transport.Poll().at(0).response;
  };
  const HttpRequest climb{.path = "/v1/functions/updateAchieveData",
                          .token = Server::TokenOf(ask(LoginRequest())),
                          .body = R"({"towerIndex":0,"startFloor":0,"endFloor":0})"};
  int sent = 0, acknowledged = 0, failed = 0;
  // Paced while the database is away: each failure is a line of the server's log, whose pipe nobody reads
  // here, and a full pipe would stop the server.
  const auto climbUntil = [&](const std::function<bool()>& done, std::chrono::milliseconds pause = {}) {
    for (; !done(); std::this_thread::sleep_for(pause)) {
      const int status = ask(climb).status;
      ++sent;
      acknowledged += status == 200;
      failed += status == 503;
    }
  };
  climbUntil([&] { return acknowledged == 30; });
  {
    std::atomic<bool> restarted = false;
    const std::jthread restart([&] { cluster.Restart(), restarted = true; });
    climbUntil([&] { return restarted.load(); }, std::chrono::milliseconds(25));
  }
  const int before = acknowledged;
  climbUntil([&] { return acknowledged == before + 30; });

  EXPECT_GE(failed, 1) << "the requests under way when the connections were lost";
  const auto climbers = BackendService({cluster.Location()})
                            .Db()
                            .Text("SELECT value FROM title_data WHERE key = 'tower1climbers'");
  EXPECT_THAT(Json::parse(climbers.value()).at(0).get<int>(), AllOf(Ge(acknowledged), Le(sent)));
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace Chainkeep::Server
