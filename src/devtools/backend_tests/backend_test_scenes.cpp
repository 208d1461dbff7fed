/*
 * Builds a small console scene for each backend test and registers the builders by name. A
 * builder's Console is a local that dies when the builder returns, while the nodes and components
 * made through it stay in the scene; button actions may therefore refer to those, but not to the
 * Console. Apart from the test account's scene, the builders call LogInFirst before they add
 * anything, so that what they add stays inactive until the player is logged in.
 */
#include "devtools/backend_tests/backend_test_scenes.h"

#include "data/save/save_data.h"
#include "devtools/backend_tests/backend_calls.h"
#include "devtools/backend_tests/backend_test_controller.h"
#include "devtools/backend_tests/item_report.h"
#include "devtools/backend_tests/remote_parameters.h"
#include "devtools/console/console.h"
#include "devtools/scene_setup.h"
#include "platform/core/scenes.h"
#include "platform/core/timers.h"
#include "platform/storage/digest.h"
#include "platform/storage/preferences.h"

namespace Chainkeep {
namespace {

struct BackendTestConfig {
  std::string testAccount;
};
CHAINKEEP_RECORD(BackendTestConfig, testAccount)

/// The one that --config names, or else one made up for this data folder.
std::string TestAccount() {
  constexpr std::string_view KEY = "DEBUG_TEST_ACCOUNT";
  Preferences& preferences = Service<Preferences>();
  // Made up once and then kept, so that later runs come back to the same account instead of
  // creating one each time.
  if (!preferences.HasKey(KEY)) preferences.SetString(KEY, NewGuid());
  return Configured(BackendTestConfig{preferences.GetString(KEY)}, Service<DeveloperOptions>()).testAccount;
}

void BuildTestLogin(Node& scene) {
  Console console(scene, "Login");
  Label& status = console.LogInFirst().AddStatus("Status");
  console.Add<TestLogin>().LoggedIn().Subscribe(status, [&status] { status.SetText("Logged in"); });
}

void BuildCurrencyTest(Node& scene) {
  Console console(scene, "Currencies");
  using Test = CurrencyAddSubTest;
  // The result is not needed, because the test's methods are static and the buttons call them
  // without an object.
  console.LogInFirst().Add<Test>();
  // The amounts come in pairs: 100 gold added and 100 subtracted leave the backend's balance where
  // it was.
  console.AddAction("AddGolds", "Gold +100", [] { Test::AddGolds(100); });
  console.AddAction("SubtractGolds", "Gold -100", [] { Test::SubtractGolds(100); });
  console.AddAction("AddDiamonds", "Diamonds +10", [] { Test::AddDiamonds(10); });
  console.AddAction("SubtractDiamonds", "Diamonds -10", [] { Test::SubtractDiamonds(10); });
}

void BuildAchievesTest(Node& scene) {
  Console console(scene, "Floor statistics");
  auto& test = console.LogInFirst().Add<UpdateAchievesTest>();
  // Tower 0, from last floor -1 to new floor 3: floors count from 0, so this climbs 0, 1, 2 and 3,
  // the four of the caption.
  console.AddAction("Update", "Climb 4 floors", [] { UpdateAchievesTest::UpdateAchieveData(0, -1, 3); });
  console.AddAction("Get", "Read", [&test] { test.GetAchieveData(); });
}

/// It does not log in as the player first: its write would then go to the player's account.
void BuildBackendTest(Node& scene) {
  Console console(scene, "Test account");
  // SaveTest copies the save record, and LogInFirst, which loads it for the other scenes, is not
  // called here.
  SaveData::LoadMain();
  auto& test = console.Add<BackendTestController>(TestAccount());
  console.AddAction("InitialTest", "Log in", [&test] { test.InitialTest(); });
  console.AddAction("LoadTest", "Load", [&test] { test.LoadTest(); });
  console.AddAction("SaveTest", "Log in and save", [&test] { test.SaveTest(); });
}

void BuildParameterLoader(Node& scene) {
  auto& loader = Console(scene, "Parameter loader").LogInFirst().Add<ParameterLoader>();
  // Set after the loader has been added, which is early enough: it stays inactive with the
  // controls until the login has answered.
  loader.datasToLoad = {std::make_shared<BackendTestData>()};
}

void BuildRemoteParameters(Node& scene) {
  Console console(scene, "Remote parameters");
  console.LogInFirst().AddAction("Load", "Log in and load",
                                 [] { RemoteParameters::Instance().LoginAndLoad(); });
  Label& values = console.AddStatus("Values");
  // Watches the whole record as one JSON text, so that a single subscription covers all three
  // values.
  Watch([] {
    return ToJson(RemoteParameters::Instance());
  }).Subscribe(values, [&values](const std::string& json) { values.SetText(json); });
}

void BuildAllPlayersTest(Node& scene) {
  Console console(scene, "All players");
  console.LogInFirst().Add<AllPlayersTest>();
  console.AddAction("CountCurrencies", "Count currencies", AllPlayersTest::CountCurrencies);
}

/// For a test that runs by itself.
template <class Test>
Template Running(const char* title) {
  // The builder keeps the title as a pointer and runs after this function has returned, so the
  // title has to be a string literal or live as long.
  return [title](Node& scene) { Console(scene, title).LogInFirst().Add<Test>(); };
}

}  // namespace

// Tests that need buttons, a status or records to fill have a builder of their own. The rest share
// Running, which adds the component and nothing else.
void RegisterBackendTestScenes(Scenes& scenes) {
  scenes.Register("TestLogin", BuildTestLogin);
  scenes.Register("GetItemTest", Running<GetItemTest>("Inventory"));
  scenes.Register("CurrencyAddSubTest", BuildCurrencyTest);
  scenes.Register("GetNewsFromBackend", Running<GetNewsFromBackend>("Notices"));
  scenes.Register("UpdateAchievesTest", BuildAchievesTest);
  scenes.Register("BackendTest", BuildBackendTest);
  scenes.Register("ParameterLoader", BuildParameterLoader);
  scenes.Register("RemoteParameters", BuildRemoteParameters);
  scenes.Register("GetCommonDataTest", Running<GetCommonDataTest>("Title data"));
  scenes.Register("AllPlayersTest", BuildAllPlayersTest);
}

}  // namespace Chainkeep
