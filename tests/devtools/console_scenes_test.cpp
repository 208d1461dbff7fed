/*
 * Runs the developer scenes against a test backend inside the process. A test opens a scene by
 * name, presses its buttons through the driver, lets the world run so that replies arrive, and
 * then checks labels, component results or the captured log. The operator sets up or changes
 * server data behind the game's back. Since the log, the save and the login are shared by all
 * steps of a test, the order of presses and logins decides the outcome.
 */
#include "data/backend/backend_manager.h"
#include "data/save/save_data.h"
#include "devtools/backend_tests/backend_test_controller.h"
#include "devtools/backend_tests/remote_parameters.h"
#include "devtools/checkers/checkers.h"
#include "devtools/developer_scenes.h"
#include "devtools/driver/driver.h"
#include "devtools/scene_setup.h"
#include "devtools/tower_tests/exchange_testers.h"
#include "platform/core/scenes.h"
#include "platform/field/renderers.h"
#include "platform/net/data_store_client.h"
#include "server/operator/operator.h"
#include "support/test_backend.h"
#include "support/world_test.h"
#include "theme/basics.h"

namespace Chainkeep {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Tester = MobileBackendEveryonesTowerDataControllerTester;

class ConsoleScenes : public WorldTest {
 protected:
  // Registers the developer scenes before loading, since Load finds a scene by its name. The load
  // error is expected just within this call; the same message later would be an ordinary error in
  // the log.
  Node& Open(const std::string& name) {
    const ExpectedError noFileYet("Load failed!!!");
    RegisterDeveloperScenes(Service<Scenes>());
    Node& scene = Service<Scenes>().Load(name);
    Settle();
    return scene;
  }

  void Press(const char* button) {
    driver.Tap(button);
    Settle();
  }

  void Settle() { world.Run(1); }

  std::vector<std::string> log;
  // Records lines of every level, errors included, and answers false for errors alone. `log` is
  // declared first because the callback writes to it: members are destroyed in reverse order, so
  // the capture goes before the list.
  Log::Capture capture{[this](ELogLevel level, std::string_view line) {
    log.emplace_back(line);
    return level != ELogLevel::error;
  }};
  Server::SteppedTransport& backend = ConnectTestBackend({.developer = true});
  // Built from `backend`, and so declared after it.
  Server::Operator admin{backend.Backend()};
  Driver driver;
};

TEST_F(ConsoleScenes, TheInventoryIsCountedAndItsFirstGiftOpened) {
  Open("TestLogin");
  driver.Expect("Status", "Logged in");
  // The ID belongs to the account that the TestLogin scene has just logged in, which is why the
  // items can't be granted before.
  const std::string player = BackendManager::Instance().ID();
  admin.DefineItem("gem_ten", "Ten gems");
  admin.DefineItem("gold_thousand", "A purse");
  admin.DefineItem("giftContainer", "A gift", std::vector<std::string>{"gem_ten", "gem_ten"});
  for (const char* item : {"gem_ten", "gold_thousand", "gem_ten", "gem_ten"})
    admin.GrantItem(player, item, 2);
  const std::string gift = admin.GrantItem(player, "giftContainer");

  Service<Scenes>().Load("GetItemTest");
  Settle();
  // Four plain items were granted: three gem_ten make 3 * 10 = 30 gems and one gold_thousand makes
  // 1000 gold. The gift is counted apart, and opening it yields the two gem_ten of its definition.
  // The superset match leaves room for other log lines.
  EXPECT_THAT(log, testing::IsSupersetOf<std::string>(
                       {"アイテムを4個取得した。\n内容:\ngem_ten: 3個, gold_thousand: 1個",
                        "ジェムが30個あります。\nゴールドが1000個あります。",
                        "ギフトを1個取得した。\n内容:\ngiftContainer: 1個",
                        "giftContainer(" + gift + ")を開封します。", "開封した内容:\ngem_ten: 2個"}));
}

TEST_F(ConsoleScenes, BalancesAndRefusalsShowInTheLog) {
  Open("CurrencyAddSubTest");
  for (const char* button : {"AddGolds", "AddGolds", "AddDiamonds", "SubtractGolds", "SubtractDiamonds"}) {
    Press(button);
  }
  // One balance per press, in order: gold 100 and 200, diamonds 10, then gold 100 and diamonds 0
  // after the subtractions.
  EXPECT_THAT(driver.TextOf("Log"), testing::ContainsRegex("残高: 100 .*: 200 .*: 10 .*: 100 .*: 0$"));
  // The diamonds are at 0 now, so this subtraction is refused and the log names the request that
  // failed.
  Press("SubtractDiamonds");
  EXPECT_THAT(log.back(), HasSubstr("/v1/currency/subtract"));
}

TEST_F(ConsoleScenes, TheTestAccountGetsTheSaveButNoCredential) {
  const std::string account = "an account that the team shares";
  // Must be set before the scene opens and its test runs, as the account comes from this
  // configuration.
  Service<DeveloperOptions>().config = R"({"testAccount": ")" + account + R"("})";
  Open("BackendTest");
  Press("SaveTest");
  EXPECT_THAT(log, Contains("Ancestor: Whiskers"));
  EXPECT_THAT(log, Each(Not(HasSubstr(account))));

  std::string stored;
  auto& client = Service<GameBackendClient>();
  // Logs in as the shared account itself to read what the scene stored there. The save must have
  // arrived with its progress, but without the local save's Guid.
  client.LogIn(account, false, {}, {});
  AwaitBackend();
  client.GetPlayerData("", {}, [&](const TextsByKey& values) { stored = values.at("data"); }, {});
  AwaitBackend();
  EXPECT_THAT(stored, testing::AllOf(HasSubstr("totalExp"), Not(HasSubstr(SaveData::Data().Guid()))));
}

TEST_F(ConsoleScenes, TheSaveTestGivesUpWithoutALogin) {
  auto& test = root.AddChild("Test").Add<BackendTestController>("unused");
  const ExpectedError givenUp("failed to log in.");
  Spawn(test, test.TryCreateUserData("{}"));
  // No login ever happens here. The task is still waiting after 998 steps and gives up within the
  // next 5; the idle connection shows that no request was left behind.
  Step(998);
  EXPECT_EQ(givenUp.Count(), 0);
  Step(5);
  EXPECT_TRUE(Service<BackendConnection>().IsIdle());
}

TEST_F(ConsoleScenes, RemoteParametersTakeWhatIsReadable) {
  admin.SetTitleData("paramInt", "many");
  admin.SetTitleData("paramVec", R"({"x": 1.5, "y": 2})");
  Open("RemoteParameters");
  Press("Load");
  // "many" is no number, so paramInt keeps 42, and paramStr, which the server doesn't have, keeps
  // "hoge". The readable vector is taken over, and its y of 2 is written back as 2.0.
  EXPECT_EQ(driver.TextOf("Values"), R"({"paramInt":42,"paramStr":"hoge","paramVec":{"x":1.5,"y":2.0}})");

  BackendTestData sample;
  // The round trip is compared as text, so key order, spelling and the ".0" of whole floats must
  // match the writer's output.
  const std::string json = R"({"dataint":7,"dataStr":"a","dataVec":{"x":1.0,"y":2.0,"z":3.0}})";
  sample.ApplyParams(json);
  EXPECT_EQ(sample.ParamsToJson(), json);
}

TEST_F(ConsoleScenes, TheLeaderboardExchangeReturnsRecordsByRank) {
  auto& test = *Open("TowerLeaderboardTest").GetInChildren<SendGetEveryonesTowerDataTest>();
  Press("Send");
  const std::string me = BackendManager::Instance().ID();
  auto& client = Service<GameBackendClient>();
  for (const int rank : {9, 7}) {
    client.LogIn(fmt::format("the rival of rank number {}", rank), true, {}, {});
    AwaitBackend();
    BackendManager::SendEveryonesTowerData({.rank = rank, .guid = "rival"});
    AwaitBackend();
  }
  // The client is still logged in as the last rival, rank 7, so this overwrites that rival's
  // record. Get skips the unreadable entry, which leaves the rank 9 rival and then the player.
  client.UpdatePlayerData({{"EveryonesTowerData", "damaged"}}, EDataPermission::everyone, {}, {});

  Press("Get");
  const auto guid = [](const std::string& id) { return testing::Field(&EveryonesTowerEnemyData::guid, id); };
  EXPECT_THAT(test.getResult, ElementsAre(guid("rival"), guid(me)));
}

TEST_F(ConsoleScenes, TheStoreTesterFindsTodaysRunTomorrowAndMakesUpMore) {
  EXPECT_EQ(Tester::DayToSeed(2020, 12, 31), -1);
  // Seeds count days from January 1, 2021 as 0: the months up to May have 151 days, and June 30
  // adds 29, giving 180. The query below uses 151 to 180 for June.
  EXPECT_EQ(Tester::DayToSeed(2021, 6, 30), 180);
  auto& test = *Open("TowerStoreTest").GetInChildren<Tester>();
  Press("Send");
  Press("Get");
  EXPECT_THAT(test.result, testing::IsEmpty());
  // On the day it was sent the run is not found; moving the tester one day on makes the same Get
  // return it.
  Press("DayAfter");
  Press("Get");
  EXPECT_EQ(test.result.size(), 1u);

  // Noted before the made-up runs are sent, to show at the end that they don't replace the
  // player's own last sent record.
  const std::string ownObject = SaveData::Data().EveryonesTowerStatus().lastSentData.objectId;
  Press("RandomGenerateSend");
  root.Find("TowerStoreTest")->Destroy();
  // Lets requests that were already sent finish before the query counts the stored objects.
  AwaitBackend();
  size_t stored = 0;
  const StoreQuery june{
      "EveryonesTowerData",
      {{"seed", StoreQuery::EComparison::atLeast, 151}, {"seed", StoreQuery::EComparison::atMost, 180}}};
  Service<DataStoreClient>().Find(june, [&](const auto& objects) { stored = objects.size(); }, {});
  AwaitBackend();
  EXPECT_GT(stored, 5u);
  EXPECT_THAT(log, Contains("進捗率: 0.3 %"));
  EXPECT_EQ(SaveData::Data().EveryonesTowerStatus().lastSentData.objectId, ownObject);
}

TEST_F(ConsoleScenes, AStoreUserSignsUpLogsInAndLogsOut) {
  Open("Loginsignin");
  driver.Tap("UserName");
  driver.Type("tama");
  driver.Tap("PassWord");
  driver.Type("dried sardines");
  Press("Login");
  EXPECT_THAT(driver.TextOf("Result"), testing::StartsWith("ログインに失敗: "));
  EXPECT_EQ(driver.TextOf("CurrentUser"), "CurrentUser: nothing");
  // The same name and password failed above because the user didn't exist yet. Signing up creates
  // it, and the next Login succeeds.
  Press("Signin");
  Press("Login");
  // Two panels have a CurrentUser label, so the path names the one meant.
  EXPECT_EQ(driver.TextOf("LogOut/CurrentUser"), "CurrentUser:tama");
  Press("Logout");
  EXPECT_EQ(driver.TextOf("Loginsignin/CurrentUser"), "CurrentUser: nothing");
  EXPECT_THAT(log, Each(Not(HasSubstr("sardines"))));
}

TEST_F(ConsoleScenes, CheckersListHiddenObjectsButNotTheirOwn) {
  // One label matches "meow"; "Meow" differs in case. The panel is hidden, yet its label and
  // picture must be found.
  Service<Scenes>().Register("Canvas", [](Node& scene) {
    const auto panel = AddPicture(scene, "Panel", "icons/gold").Hidden();
    AddLabel(panel, "Label", "meow meow");
    AddLabel(panel, "Capital", "Meow");
  });
  Service<Scenes>().Load("Canvas");
  root.AddChild("Loose").Add<SpriteRenderer>(Sprite::Find("icons/gold"));
  Node& checkers = root.AddChild("Checkers");
  // This label also reads "meow" but sits under the checkers' own node, so it must not appear in
  // the results.
  AddLabel(checkers, "Query", "meow");
  auto& texts = checkers.Add<TextChecker>();
  auto& sprites = checkers.Add<UsedSpriteChecker>();
  texts.checkText = "meow";
  sprites.checkName = "icons/gold";

  // ElementsAre compares the whole log, so lines from loading have to go first.
  log.clear();
  texts.Check();
  sprites.Check();
  EXPECT_THAT(log, ElementsAre("1 objects are found!", "Text : Canvas/Panel/Label:in Scene\n",
                               "Used Text Check Done!", "2 objects are found!",
                               "Used : Loose:outside Scenes\nUsed : Canvas/Panel:in Scene\n",
                               "Used Sprite Check Done!"));
}

}  // namespace
}  // namespace Chainkeep
