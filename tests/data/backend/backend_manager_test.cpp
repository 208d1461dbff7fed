/*
 * Runs the backend manager against a test backend in the same process, covering login, stored
 * values, climbers, news, inventory and pictures. Requests are queued by the manager's calls, and
 * their callbacks run during AwaitBackend, so a test awaits before it looks at results. Tests
 * reach behind the manager through db and admin to plant or inspect data. Outcomes are gathered
 * with Into and onError, while NEVER marks the callback that must stay silent.
 */
#include "data/backend/backend_manager.h"

#include "data/backend/backend_images_manager.h"
#include "data/save/save_data.h"
#include "server/operator/operator.h"
#include "support/test_backend.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using namespace testing;

class BackendManagerTest : public WorldTest {
 protected:
  void LogIn() {
    backend.LogIn(true);
    AwaitBackend();
  }

  template <class T>
  static auto Into(T& target) {
    // The callback holds a reference, so the target has to live until the answer has been awaited.
    return [&target](const T& result) { target = result; };
  }

  // Connected before the members below, which take the database and the operator from this
  // transport's backend.
  Server::SteppedTransport& transport = ConnectTestBackend();
  Server::Database& db = transport.Backend().Db();
  Server::Operator admin{transport.Backend()};
  BackendManager& backend = BackendManager::Instance();
  std::vector<std::string> errors;
  OnBackendError onError = [this](const BackendError& error) { errors.push_back(error.code); };
  static constexpr auto NEVER = [](const auto&...) { ADD_FAILURE() << "this callback must not run"; };
};

TEST_F(BackendManagerTest, TheSaveRecordsGuidLogsInAndIsNeverLogged) {
  std::string log;
  const Log::Capture capture([&](ELogLevel, std::string_view line) { return log += line, true; });
  // The first login may not create an account and so fails. The second, from LogIn, may create
  // one, and awaiting it settles both.
  backend.LogIn(false, NEVER, onError);
  LogIn();
  EXPECT_THAT(errors, ElementsAre("accountNotFound"));
  EXPECT_THAT(log, AllOf(HasSubstr("error logging in..."), EndsWith("Logged in!\nID: " + backend.ID())));

  // Sends the GUID as an ordinary value too, so that logging a request's contents would also be
  // caught by the last check.
  backend.SendToBackend("secret", SaveData::Data().Guid());
  LoginResult again;
  Service<GameBackendClient>().LogIn(SaveData::Data().Guid(), false, Into(again), NEVER);
  AwaitBackend();
  EXPECT_EQ(again.playerId, backend.ID());
  EXPECT_THAT(log, Not(HasSubstr(SaveData::Data().Guid())));
}

TEST_F(BackendManagerTest, BeforeTheLoginFourCallsAreDroppedAndTheOthersFail) {
  const ExpectedError dropped("Not logged in!");
  backend.GetCurrentTime(NEVER, NEVER);
  backend.AskLatestVersion(NEVER, NEVER);
  backend.SendToBackend("key", 1, NEVER, NEVER);
  backend.GetDataFromBackend<int>("key", NEVER, NEVER);
  // Unlike the four calls above, this one is sent without a session. The backend refuses it, and
  // the refusal arrives through onError.
  backend.GetNews(NEVER, onError);
  AwaitBackend();
  EXPECT_EQ(dropped.Count(), 4);
  EXPECT_THAT(errors, ElementsAre("noSession"));
}

TEST_F(BackendManagerTest, ValuesAreStoredWrappedAndPrivately) {
  LogIn();
  std::vector<int> loaded;
  backend.SendToBackend("scores", std::vector{3, 1, 2});
  backend.GetDataFromBackend<std::vector<int>>("scores", Into(loaded));
  AwaitBackend();
  // The value is stored inside an object with the field "value", and the query finds it among the
  // rows that are not public.
  EXPECT_EQ(db.Text("SELECT value FROM player_data WHERE NOT public"), R"({"value":[3,1,2]})");
  EXPECT_THAT(loaded, ElementsAre(3, 1, 2));
}

TEST_F(BackendManagerTest, AnAbsentOrUnreadableValueEndsInTheErrorCallback) {
  LogIn();
  const ExpectedError logged("");
  admin.SetTitleData("latestVersion", "1.0.4");
  // Takes away one tower's row and leaves the others, so a partial answer must fail as a whole.
  db.Run("DELETE FROM title_data WHERE key = 'tower6climbers'");
  // Stores an object without the "value" field, so the later read finds the key but nothing to
  // unwrap.
  Service<GameBackendClient>().UpdatePlayerData({{"hollow", "{}"}}, EDataPermission::ownerOnly, {}, NEVER);
  backend.AskLatestVersion(NEVER, onError);
  backend.GetAchieveData(NEVER, onError);
  backend.GetCommonData<std::string>("tower1climbers", NEVER, onError);
  backend.GetDataFromBackend<int>("absent", NEVER, onError);
  backend.GetDataFromBackend<int>("hollow", NEVER, onError);
  AwaitBackend();
  EXPECT_THAT(errors, AllOf(SizeIs(5), Each("badValue")));
}

TEST_F(BackendManagerTest, AReportRaisesTheFloorsAfterTheOldOne) {
  LogIn();
  AchieveData data;
  backend.UpdateAchieveData(2, 7, 4);
  backend.GetAchieveData(Into(data));
  AwaitBackend();
  ASSERT_EQ(data.towersClimbers.size(), 6);
  // The report for tower 2 goes from old floor 4 to new floor 7, so entries 5, 6 and 7 rise by one
  // while 4 and 8 stay at 0.
  EXPECT_THAT(std::span(data.towersClimbers[2].climbers).subspan(4, 5), ElementsAre(0, 1, 1, 1, 0));
}

TEST_F(BackendManagerTest, NewsBodiesAreUnpackedAndAnOddOneSpoilsNothing) {
  LogIn();
  // Covers a full body, a negative gift that must count as 0, and a text that is not JSON and
  // becomes the body as it stands. The times are in milliseconds, so 3000 reads back as 3 seconds,
  // and the newest comes first.
  db.RunScript(R"(INSERT INTO news VALUES ('gold', 'Gold', '{"body":"Take it","golds":100}', 3000),
      ('theft', 'Theft', '{"golds":-5,"diamonds":1}', 2000), ('plain', 'Plain', 'Just words', 1000))");
  std::vector<News> news;
  backend.GetNews(Into(news));
  AwaitBackend();
  EXPECT_THAT(
      news,
      ElementsAre(FieldsAre("welcome", _, HasSubstr("Chainkeep"), "welcome", Gt(0), Gt(0), _),
                  FieldsAre("gold", "Gold", "Take it", "", 0, 100, UtcTime(std::chrono::seconds(3))),
                  FieldsAre("theft", _, "", "", 1, 0, _), FieldsAre("plain", _, "Just words", "", 0, 0, _)));
}

TEST_F(BackendManagerTest, TheInventorySplitsIntoItemsAndContainers) {
  LogIn();
  // The two names differ in their beginning: "container" alone does not make an item a gift
  // container.
  for (const char* item : {"giftContainer_1", "container"}) {
    admin.DefineItem(item, "");
    admin.GrantItem(backend.ID(), item);
  }
  BackendManager::Items items, containers;
  backend.GetItems(Into(items));
  backend.GetGiftContainers(Into(containers));
  AwaitBackend();
  EXPECT_THAT(items, ElementsAre(Field(&InventoryItem::itemId, "container")));
  EXPECT_THAT(containers, ElementsAre(Field(&InventoryItem::itemId, "giftContainer_1")));
}

TEST_F(BackendManagerTest, AKnownPictureComesAtOnceAndAgainAndSurvivesAFailedDownload) {
  LogIn();
  auto& images = root.Add<BackendImagesManager>();
  std::vector<Sprite> got;
  const auto fetch = [&] {
    images.GetImage("welcome", [&](const Sprite& sprite) { got.push_back(sprite); });
  };
  fetch();
  AwaitBackend();
  ASSERT_EQ(got.size(), 1);
  EXPECT_EQ(got[0].Size(), Vec2(480, 240));
  EXPECT_EQ(got[0].Pivot(), Vec2(0, 0));

  fetch();
  // Checked before awaiting: the known picture is handed over at once. The download that follows
  // then delivers a second, new sprite.
  EXPECT_THAT(got, ElementsAre(_, got[0]));
  AwaitBackend();
  ASSERT_THAT(got, ElementsAre(_, _, Ne(got[0])));

  // Cuts the stored picture short, so the download succeeds but can't be decoded. The known sprite
  // is given once and nothing replaces it.
  db.Run("UPDATE content SET bytes = substr(bytes, 1, 100)");
  fetch();
  AwaitBackend();
  transport.SetFault("/v1/content/files/", EFault::unreachable);
  fetch();
  AwaitBackend();
  EXPECT_THAT(got, ElementsAre(_, _, _, got[2], got[2]));
}

}  // namespace
}  // namespace Chainkeep
