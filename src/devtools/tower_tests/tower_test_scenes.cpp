/*
 * Builds the test scenes for the two tower run exchanges and for the store's users, each as a
 * console with buttons and status lines. AddExchangeTest gives both exchange scenes the same Send
 * and Get buttons, and the store scene adds control over the date. The consoles are locals of the
 * builders, so the callbacks capture the components instead.
 */
#include "devtools/tower_tests/tower_test_scenes.h"

#include "data/backend/backend_manager.h"
#include "data/decks/deck_database.h"
#include "devtools/console/console.h"
#include "devtools/tower_tests/exchange_testers.h"
#include "devtools/tower_tests/store_user_samples.h"
#include "platform/core/scenes.h"
#include "platform/core/timers.h"

namespace Chainkeep {
namespace {

/// Under the player's public id, so it is made after the login.
EveryonesTowerEnemyData SampleRecord() {
  const DeckDatabase& decks = DeckDatabase::Instance();
  return {
      .decks = {decks.FindDeck("初期デッキ"), decks.FindDeck("townGuard"), decks.FindDeck("royalKnights")},
      .relics = {ERelicKind::comboAttackUp},
      .rank = 5,
      .name = "Tester",
      .guid = BackendManager::Instance().ID()};
}

// Works for a component that has a `data` record and the methods Send and Get, both without
// arguments.
template <class Test>
Test& AddExchangeTest(Console& console) {
  auto& test = console.LogInFirst().Add<Test>();
  const auto withRecord = [&test](void (Test::*action)()) {
    // `action` is copied because it is a parameter that ends with this call, whereas `test` refers
    // to the component itself. The sample record is made anew at each click, so the public id is
    // read then and not while the scene is being built.
    return [&test, action] {
      test.data = SampleRecord();
      (test.*action)();
    };
  };
  console.AddAction("Send", "Send", withRecord(&Test::Send));
  console.AddAction("Get", "Get", withRecord(&Test::Get));
  return test;
}

void BuildBackendExchangeTest(Node& scene) {
  Console console(scene, "Tower runs: leaderboard");
  AddExchangeTest<SendGetEveryonesTowerDataTest>(console);
}

void BuildStoreExchangeTest(Node& scene) {
  Console console(scene, "Tower runs: data store");
  auto& test = AddExchangeTest<MobileBackendEveryonesTowerDataControllerTester>(console);
  // May go below 1 or past the end of the month, because DayToSeed counts on across months: one
  // step back from June 1 is day 0, which is May 31.
  console.AddAction("DayBefore", "Day before", [&test] { --test.today; });
  console.AddAction("DayAfter", "Day after", [&test] { ++test.today; });
  // Needs no sample record, as it makes up its own.
  console.AddAction("RandomGenerateSend", "Send 1000 made-up runs", [&test] { test.RandomGenerateSend(); });
  Label& day = console.AddStatus("Day");
  // The line follows the seed, so both day buttons update it without touching the label. The
  // subscription belongs to `test`.
  Watch([&test] { return test.TodaysSeed(); }).Subscribe(test, [&day](int seed) {
    day.SetText(fmt::format("Sends for day {}, gets day {}", seed, seed - 1));
  });
}

void BuildLoginsignin(Node& scene) {
  Console console(scene, "Store user");
  TextField& userName = console.LogInFirst().AddField("UserName", "User name");
  TextField& passWord = console.AddField("PassWord", "Password, 8 letters or more");
  passWord.SetPassword(true);
  // The label for the result is created as this argument, so it already exists when the component
  // takes its reference.
  auto& sample = console.Add<Loginsignin>(userName, passWord, console.AddStatus("Result"));
  console.AddAction("Login", "Log in", [&sample] { sample.Login(); });
  console.AddAction("Signin", "Sign up", [&sample] { sample.Signin(); });
  // Stands beside the result line, so the user shown comes from the store itself and not from the
  // answer to a button.
  console.Add<GetCurrentUser>(console.AddStatus("CurrentUser"));
}

void BuildLogOut(Node& scene) {
  Console console(scene, "Store user");
  console.LogInFirst().Add<Logout>();
  console.AddAction("Logout", "Log out", Logout::LogoutUser);
  console.Add<GetCurrentUser>(console.AddStatus("CurrentUser"));
}

}  // namespace

void RegisterTowerTestScenes(Scenes& scenes) {
  // This serves code that asks the world for the interface. The leaderboard test does not depend
  // on it, as its component holds a controller of its own.
  World::Current().Provide<ITowerRecordExchange>(std::make_shared<BackendEveryonesTowerDataController>());
  scenes.Register("TowerLeaderboardTest", BuildBackendExchangeTest);
  scenes.Register("TowerStoreTest", BuildStoreExchangeTest);
  // Registered under the constants that the samples use to change scenes, so the two cannot drift
  // apart.
  scenes.Register(Loginsignin::SCENE_NAME, BuildLoginsignin);
  scenes.Register(Logout::SCENE_NAME, BuildLogOut);
}

}  // namespace Chainkeep
