/*
 * Runs a client against a backend in the same process and checks how calls end when the session,
 * the connection or the answer fails. The fixture owns the clock that the service reads, so
 * sessions expire by adding days to it, and faults are set per path on the transport. Further
 * tests swap in transports with fixed answers, or one whose service runs on its own thread. Each
 * call must end in a result or an error, however odd the answer.
 */
#include <future>

#include "player.h"
#include "server/embedded/stepped_transport.h"
#include "server/embedded/threaded_transport.h"
#include "support/expected_error.h"

namespace Chainkeep::Server {
namespace {

using Game = GameBackendClient;
using EFault = SteppedTransport::EFault;

class Connection : public testing::Test {
 protected:
  std::unique_ptr<ITransport> MakeTransport() {
    auto made = std::make_unique<SteppedTransport>(ServiceOptions{.clock = [this] { return now; }});
    // The player owns the transport, and this pointer only lets tests reach it for faults and
    // database queries.
    transport = made.get();
    return made;
  }

  std::pair<std::string, std::int64_t> ErrorAndFramesOfACall() {
    const auto before = player.world.Clock().frame;
    const std::string error = player.Call<UtcTime>(&Game::GetTime).error;
    return {error, player.world.Clock().frame - before};
  }

  UtcTime now{};
  // Must stay above the player, whose initializer sets this pointer through MakeTransport.
  // Declared below it, the nullptr would overwrite that.
  SteppedTransport* transport = nullptr;
  Player player{MakeTransport()};
};

TEST_F(Connection, AnswersAndFaultsTakeAFixedNumberOfFrames) {
  using testing::Pair;
  // Even a call refused for want of a session takes the same two frames as a good answer.
  EXPECT_THAT(ErrorAndFramesOfACall(), Pair("noSession", 2));
  player.LogIn("alice");
  transport->SetFault("", EFault::unreachable);
  EXPECT_THAT(ErrorAndFramesOfACall(), Pair("noAnswer", 2));
  transport->SetFault("/v1/time", EFault::silent);
  // A silent service is given up on only after 450 frames, while an unreachable one is known at
  // once.
  EXPECT_THAT(ErrorAndFramesOfACall(), Pair("noAnswer", 450));
  transport->SetFault("/v1/time", EFault::none);
  EXPECT_THAT(ErrorAndFramesOfACall(), Pair("", 2));
}

TEST_F(Connection, CallsThatFindTheSessionExpiredShareOneLoginAndSucceed) {
  player.LogIn("alice");
  now += std::chrono::days(2);
  int answers = 0;
  for (int i = 0; i < 20; ++i) {
    player.game.GetTime([&](UtcTime time) { answers += time == now; }, {});
    // The first 15 calls go out in one frame and meet the expired session together. The last five
    // come a frame apart, while the renewal may be under way or done.
    if (i >= 15) player.world.Step();
  }
  player.Settle();
  EXPECT_EQ(answers, 20);
  // One row means that the twenty calls did not each open a session of their own.
  EXPECT_EQ(transport->Backend().Db().Integer("SELECT count(*) FROM sessions"), 1);
}

TEST_F(Connection, AFailedRenewalFailsTheCallAndTheNextCallTriesAgain) {
  player.LogIn("alice");
  now += std::chrono::days(2);
  transport->SetFault("/v1/login", EFault::unreachable);
  // The call was waiting for the login, so it must end with the login's error and not wait on.
  EXPECT_EQ(player.Call<UtcTime>(&Game::GetTime).error, "noAnswer");
  transport->SetFault("/v1/login", EFault::none);
  EXPECT_EQ(*player.Call<UtcTime>(&Game::GetTime), now);
}

TEST_F(Connection, ARefusedWriteIsNotRepeatedAsAnotherPlayer) {
  player.LogIn("alice");
  now += std::chrono::days(2);
  // This goes out with alice's expired session and is refused. By the time it could be repeated
  // bob is logged in, and a repeat would store her data in his account.
  player.game.UpdatePlayerData({{"SaveData", "alice's"}}, EDataPermission::ownerOnly, {}, {});
  const std::string bob = player.LogIn("bob");
  EXPECT_EQ(transport->Backend().Db().Integer("SELECT count(*) FROM player_data WHERE account = ?", {bob}),
            0);
}

TEST_F(Connection, ACallbackThatThrowsCostsNoOtherItsAnswer) {
  player.LogIn("alice");
  const ExpectedError logged("careless");
  // The answer did arrive, so the throw must not lead to the error callback as well.
  player.game.GetTime([](UtcTime) { throw std::runtime_error("careless"); },
                      [](const BackendError&) { ADD_FAILURE(); });
  EXPECT_EQ(player.Call<UtcTime>(&Game::GetTime).error, "");
}

TEST(Client, AnAnswerThatMakesNoSenseEndsInTheErrorCallback) {
  struct Parrot : ITransport {
    explicit Parrot(HttpResponse response) : response(std::move(response)) {}
    // Answers twice under the same id, so the client must also cope with an answer to a request
    // that is already done.
    void Send(RequestId id, HttpRequest) override { answers = {{id, response}, {id, response}}; }
    std::vector<Answer> Poll() override { return std::exchange(answers, {}); }

    HttpResponse response;
    std::vector<Answer> answers;
  };
  // The last two are proper JSON but lack a token, or have one with a line break in it. Neither
  // may count as a login.
  for (const HttpResponse& response :
       std::vector<HttpResponse>{{200, "<html>Welcome to the hotel network</html>"},
                                 {502, "<html>Bad gateway</html>"},
                                 {200, "[]"},
                                 {200, R"({"playerId":"a","newlyCreated":true})"},
                                 {200, R"({"playerId":"a","newlyCreated":true,"token":"a\r\nHost: b"})"}}) {
    Player player(std::make_unique<Parrot>(response));
    EXPECT_EQ(player.Call<LoginResult>(&Game::LogIn, "alice", true).error, "badAnswer") << response.body;
    EXPECT_FALSE(player.game.IsLoggedIn());
  }
}

TEST(Client, AFoundObjectOfAnotherFormIsLeftOutAndTheOthersKept) {
  struct Store : ITransport {
    void Send(RequestId id, HttpRequest request) override {
      answers.push_back({id, {200, request.path == "/v1/login" ? login : found}});
    }
    std::vector<Answer> Poll() override { return std::exchange(answers, {}); }

    std::string login = R"({"playerId":"a","newlyCreated":true,"token":"t"})";
    // Only the first and the last are well formed. Between them stand a number, an id that is no
    // string, a null field, fields that are an array, and an object without fields.
    std::string found = R"({"objects":[{"objectId":"first","fields":{"n":1}},7,{"objectId":5,"fields":{}},)"
                        R"({"objectId":"x","fields":{"n":null}},{"objectId":"y","fields":[]},)"
                        R"({"objectId":"z"},{"objectId":"last","fields":{"s":"a","l":[1,2]}}]})";
    std::vector<Answer> answers;
  };
  Player player(std::make_unique<Store>());
  player.LogIn("alice");
  const auto objects = player.Call<std::vector<StoreObject>>(&DataStoreClient::Find, StoreQuery{"Run"});
  ASSERT_EQ(objects.error, "");
  std::vector<std::string> ids;
  for (const StoreObject& object : objects.value) ids.push_back(object.objectId);
  EXPECT_THAT(ids, testing::ElementsAre("first", "last"));
  EXPECT_EQ(*objects.value[1].Find<StoreObject::Integers>("l"), (StoreObject::Integers{1, 2}));
}

TEST(ThreadedTransport, FramesGoOnWhileTheServiceIsStuck) {
  std::promise<void> release;
  // The shared future lets the lambda be copied and the clock be asked more than once. Every call
  // of it blocks until the promise is kept.
  const auto stuckClock = [released = release.get_future().share()] { return released.wait(), UtcTime(); };
  Player player(std::make_unique<ThreadedTransport>(ServiceOptions{.clock = stuckClock},
                                                    std::chrono::milliseconds(20)));
  EXPECT_EQ(player.Call<LoginResult>(&Game::LogIn, "alice", true).error, "noAnswer");
  // The service may still be waiting in the clock, so it has to be freed before the player and its
  // transport are destroyed.
  release.set_value();
}

}  // namespace
}  // namespace Chainkeep::Server
