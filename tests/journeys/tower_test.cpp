/*
 * Climbs the daily tower from its page to the pay-out, against a server process in one test and
 * the embedded backend in the others. A run goes through OpenTower, a tap on Start and SetOut,
 * then ClearNextFloor for as many floors as the test needs, and ends with Collect or GiveUp. Run,
 * Record and Day look up the current game's state at each call, so they can be used across a Boot.
 * The clock starts at NOON, so midnight in Japan, when one tower gives way to the next, is twelve
 * hours off.
 */
#include "battle/screen/battle_scene_manager.h"
#include "data/backend/backend_manager.h"
#include "data/time/server_clock.h"
#include "devtools/sample_rooms/sample_rooms.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/run/run_tower.h"
#include "dungeon/tower/everyones_tower_database.h"
#include "dungeon/tower/tower_league.h"
#include "dungeon/tower/tower_play.h"
#include "framework/layers/layer_manager.h"
#include "home/mode_bar/mode_select_overlay_scene_manager.h"
#include "journeys/journey_test.h"
#include "platform/net/data_store_client.h"
#include "services/house_ads/house_ad_service.h"
#include "support/server_process.h"
#include "support/test_backend.h"

namespace Chainkeep {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;

/// 12:00 in Japan.
constexpr UtcTime NOON = std::chrono::sys_days(2026y / 3 / 1) + 3h;

/// Plays the daily tower by touches. Battles are decided by fiat.
class TowerJourney : public JourneyTest {
 protected:
  TowerJourney() { options.now = NOON; }

  static DungeonManager& Run() { return DungeonManager::Instance(); }
  static SaveMainData& Record() { return SaveData::Data(); }
  static EveryonesTowerStatus& Day() { return Record().EveryonesTowerStatus(); }
  // A quest that is not in the list gives -1, which keeps it apart from one that is there with no
  // progress.
  static int Progress(const auto& quests, std::string_view name) {
    const auto quest = std::ranges::find_if(quests, [&](const auto& each) { return each.className == name; });
    return quest == quests.end() ? -1 : quest->currentActualValue;
  }

  // With a name in the save, Start does not stop to ask for one.
  void BootAs(const std::string& name) {
    BootPastTutorials([&](SaveMainData& record) { record.PlayerName() = name; });
  }

  void OpenTower() {
    driver.Tap("ModeBar/everyonesTower");
    driver.Wait(1);
  }

  // Waits for the node first, so it can answer dialogs that appear only after a fetch or an
  // animation.
  void Answer(const std::string& path) {
    driver.Await(path);
    driver.Tap(path);
  }

  // To be called once the choice of first rewards is due. Returns with the map ready for touches.
  void SetOut() {
    Answer("SelectFirstReward/Set1");
    driver.Tap("SelectFirstReward/Confirm");
    AwaitMap();
    driver.Wait(6);  // The sweep down the tower.
  }

  void AwaitMap() {
    driver.Await("StageSelect/Deck");
    driver.Wait(1);
  }

  void EnterNextRoom() {
    // Room names count from the floor's index and this takes the first lane: at Floor() 4 the next
    // room is Room5-0.
    driver.Tap(fmt::format("Room{}-0", Run().Floor() + 1));
    // The tap has already moved the run to the new room. Other rooms have no battle to wait for,
    // while a battle must be running before it can be decided.
    if (!IsBattle(Run().CurrStage().type)) return;
    driver.AwaitUntil([] { return BattleSceneManager::Instance().GetBattle().IsRunning(); }, "the battle");
  }

  /// Only the chests cannot be declined.
  void PassEvent() {
    // Both kinds of event show Yes, so it is what tells that the event is ready. Whether No is
    // there as well decides the branch.
    driver.Await("Answers/Yes");
    if (driver.IsVisible("Answers/No")) return driver.Tap("Answers/No");
    driver.Tap("Answers/Yes");
    driver.Expect("Speech", "Now then, which chest will it be?");
    driver.Tap("Chest0");
    // A chest leads either to another question or straight back to the map.
    driver.AwaitUntil([&] { return driver.IsVisible("Answers/Yes") || driver.IsVisible("StageSelect/Deck"); },
                      "the chest");
    if (driver.IsVisible("Answers/Yes")) driver.Tap("Answers/Yes");
  }

  // Needs the map on screen and returns to it, except after a boss, where the run is over and
  // Collect comes next.
  void ClearNextFloor() {
    EnterNextRoom();
    const EStageType type = Run().CurrStage().type;
    if (type == EStageType::occurence) PassEvent();
    if (type == EStageType::rest) Answer("Choices/Heal");
    // Set before the battle is decided, so that the rewards are of kinds that the picker below can
    // answer.
    OfferOnly(EBattleRewardKind::card, EBattleRewardKind::relic);
    // The argument says whether the player loses, so false is a win.
    if (IsBattle(type)) BattleSceneManager::Instance().LoseImmediatelyForDebug(false);
    if (type == EStageType::boss) return;
    // The run stays in this state while rewards are still to be picked. The loop takes the first
    // of each offer, however many there are.
    while (Run().ResumeState() == EDungeonResumeState::battle) {
      Answer("Picker/Set0");
      driver.Tap("Picker/Confirm");
      driver.Wait(2);
    }
    AwaitMap();
  }

  void Collect() {
    Answer("DungeonFinish/Receive");
    driver.Wait(2);
  }

  // Works from the map only, where the button is.
  void GiveUp() {
    driver.Tap("StageSelect/GiveUp");
    driver.Tap("OverlayDialog/Yes");
    Collect();
  }
};

/// What a deck's owner chose, without the stats.
std::vector<std::string> Choices(const Deck& deck) {
  // As text, decks from two separate games can be compared by what their cards are and not by
  // which objects hold them.
  std::vector<std::string> cards;
  cards.reserve(deck.cards.size());
  for (const CardPtr& card : deck.cards) {
    cards.push_back(
        fmt::format("{} {} {} {}", card->Name(), card->level, card->GetNumberString(), card->GetNumSkill()));
  }
  return cards;
}

TEST_F(TowerJourney, OnAServerACompletedRunIsAnotherPlayersOpponentTheNextDay) {
  // Declared before the server, so that the directory outlives the process that keeps its database
  // there.
  const TempDir serverDir;
  Server::ServerProcess server(serverDir.Path() / "backend.db", Server::ServerProcess::Serving());
  options.server = server.AwaitUrl();

  // The tag belongs to the name and must reach the next player's screen as plain characters, which
  // the last Expect checks.
  BootAs("<b>Alice");
  ServerClock::Instance().Set(NOON);
  OpenTower();
  driver.Tap("TowerPage/Start");
  SetOut();
  while (Run().Floor() < MAX_EVERYONES_TOWER_FLOOR - 1) ClearNextFloor();
  Collect();
  EXPECT_EQ(Day().todaysBest, 26);
  EXPECT_EQ(Record().AchievedFloor(), -1) << "the tower has no milestones";
  EXPECT_EQ(Progress(Record().NoLoopQuestSaveDatas(), "EveryonesLastFloor"), 1);
  EXPECT_FALSE(Day().lastSentData.IsEmpty());
  const EveryonesTowerEnemyData alice = Record().EveryonesTowerPlayerDataForSending();
  ASSERT_THAT(alice.decks, SizeIs(19));
  // One deck is recorded after another as the run goes on, so the first is smaller than the last.
  EXPECT_LT(alice.decks.front().cards.size(), alice.decks.back().cards.size());

  std::vector<StoreObject> published;
  Service<DataStoreClient>().Find(
      {.className = "EveryonesTowerData", .conditions = {{.field = "rank", .value = 0}}},
      [&](const auto& objects) { published = objects; }, {});
  // Find answers later through its callback, so the list is still empty right after the call.
  driver.Wait(1);
  ASSERT_THAT(published, SizeIs(1));
  // What others see is the ID from the backend. The save's own Guid must not be published in its
  // place.
  EXPECT_EQ(std::get<std::string>(published[0].fields.at("guid")), BackendManager::Instance().ID());
  EXPECT_EQ(alice.guid, BackendManager::Instance().ID());
  EXPECT_NE(alice.guid, Record().Guid());

  // The game has to be gone before its files are deleted, or it could write them again. Bob then
  // starts with an empty device while the server keeps Alice's run.
  game.reset();
  for (const auto& file : std::filesystem::directory_iterator(dataDir.Path()))
    std::filesystem::remove_all(file);
  options.seed = 2;
  BootAs("Bob");
  ServerClock::Instance().Set(NOON + 24h);
  OpenTower();
  driver.Tap("TowerPage/Start");
  SetOut();
  const std::vector<StageInfo>& lane = Run().StageInfos().front();
  // An ASSERT, because without Alice in the lane `floor` would be the lane's length and the lookup
  // below would run past its end.
  ASSERT_EQ(std::ranges::count(lane, alice.name, &StageInfo::enemyName), 1);
  const auto floor = std::ranges::find(lane, alice.name, &StageInfo::enemyName) - lane.begin();
  // Alice left 19 decks, so higher floors meet her last one: floor 7 compares with deck 7, floor
  // 22 with deck 18.
  EXPECT_EQ(Choices(lane[floor].deck), Choices(alice.decks[std::min<size_t>(floor, 18)]));
  while (Run().Floor() < floor - 1) ClearNextFloor();
  driver.Expect(fmt::format("Room{}-0/Opponent", floor), "<b>Alice");
  ClearNextFloor();
}

// The players have different seeds and separate saves, so the equal pools and gimmicks must come
// from the day. Their opponents are counted but need not be the same people.
TEST_F(TowerJourney, WithTheEmbeddedBackendTwoPlayersOfADayClimbTheSameTowerAmongSimulatedOpponents) {
  struct Seen {
    std::string pools;
    std::vector<std::string> gimmicks, opponents;
  };
  const auto climbAs = [this](const std::string& name) {
    BootAs(name);
    OpenTower();
    driver.Tap("TowerPage/Start");
    SetOut();
    Seen day{.pools = ToJson(TodaysTower()),
             .gimmicks = EveryonesTowerDatabase::Instance().GetRandomGimmicks(
                 Record().EveryonesTowerStatus().todaysSeed)};
    for (const StageInfo& room : Run().StageInfos().front()) {
      // The gimmicks are drawn again from the day's seed, and each room must use one of them.
      EXPECT_THAT(day.gimmicks, testing::Contains(room.gimmickName));
      if (IsBattle(room.type)) day.opponents.push_back(room.enemyName);
    }
    return day;
  };
  const Seen alice = climbAs("Alice");
  const std::vector<std::string>& simulated = EveryonesTowerDatabase::Instance().dummyNames;
  EXPECT_THAT(alice.opponents, SizeIs(NUM_EVERYONES_TOWER_ENEMIES));
  for (const std::string& opponent : alice.opponents) EXPECT_THAT(simulated, testing::Contains(opponent));

  game.reset();
  for (const auto& file : std::filesystem::directory_iterator(dataDir.Path()))
    std::filesystem::remove_all(file);
  options.seed = 2;
  const Seen bob = climbAs("Bob");
  EXPECT_EQ(bob.pools, alice.pools);
  EXPECT_EQ(bob.gimmicks, alice.gimmicks);
  EXPECT_THAT(bob.opponents, SizeIs(NUM_EVERYONES_TOWER_ENEMIES));
}

TEST_F(TowerJourney, AfterTheFreePlayTheSameTowerCostsAVideoOrDiamonds) {
  BootPastTutorials([](SaveMainData& record) { record.Diamonds().AddFree(25); });
  OpenTower();
  driver.Expect("FreePlays/Count", "1/1");
  driver.Tap("TowerPage/Start");
  driver.Tap("InputNamePopup/Name");
  driver.Type("Alice");
  driver.Tap("InputNamePopup/Submit");
  SetOut();
  // Kept as text, since the run it describes is replaced when the next play starts.
  const std::string map = ToJson(Run().StageInfos());
  ClearNextFloor();
  GiveUp();
  // Giving up must leave no layer of the run behind on top of the home screen.
  EXPECT_THAT(Tova::LayerManager::Instance().ActiveNames(), SizeIs(2));
  driver.Expect("FreePlays/Count", "0/1");
  driver.Expect("Best/Floor", "1F");

  driver.DoubleTap("TowerPage/Start");
  driver.Await("OverlayDialog/Video");
  driver.DoubleTap("OverlayDialog/Video");
  // One second longer than the video, so that it has ended and its reward has been given.
  driver.Wait(HouseAdService::VIDEO_SECONDS + 1);
  SetOut();
  EXPECT_EQ(Day().todaysChallengeCountByAds, 2);
  EXPECT_EQ(ToJson(Run().StageInfos()), map);
  // The card or relic won in the first play is not carried over: the deck is back at its starting
  // 10 cards.
  EXPECT_THAT(Run().PlayerStatus().deck.cards, SizeIs(10));
  // The decks recorded in the first play must be gone too, or they would be sent as part of this
  // one.
  EXPECT_THAT(Record().EveryonesTowerPlayerDataForSending().decks, IsEmpty());
  GiveUp();

  driver.DoubleTap("TowerPage/Start");
  driver.Await("OverlayDialog/Pay");
  driver.DoubleTap("OverlayDialog/Pay");
  SetOut();
  // One play costs 10 of the 25 diamonds. A double tap that paid twice would leave 5.
  EXPECT_EQ(Record().Diamonds().TotalNum(), 15);
  // A play for diamonds does not use up a video, so the count stays where the video left it.
  EXPECT_EQ(Day().todaysChallengeCountByAds, 2);
  EXPECT_EQ(Progress(Record().LoopsQuestSaveDatas(), "EveryonesPlay"), 3);
}

TEST_F(TowerJourney, ABoughtPlayIsPaidInTheWriteThatCountsIt) {
  BootPastTutorials([](SaveMainData& record) {
    record.PlayerName() = "Alice";
    record.Diamonds().AddFree(25);
  });
  OpenTower();
  // As if the free play had been used, which makes Start ask for payment. Saved at once, because
  // the restarts below read it from storage.
  Day().todaysChallengeCount = 1;
  SaveData::SaveMain();

  // Killed while the opponents are still on their way.
  game->Backend().SetFault("/v1/objects", EFault::silent);
  driver.Tap("TowerPage/Start");
  driver.Wait(1);
  if (driver.CanTap("OverlayDialog/Pay")) driver.Tap("OverlayDialog/Pay");  // If it were offered already.
  driver.Wait(1);
  Boot();
  // Neither half of the purchase may be in storage yet: no diamonds gone and no play counted.
  EXPECT_EQ(Record().Diamonds().TotalNum(), 25);
  EXPECT_EQ(Day().todaysChallengeCount, 1);
  EXPECT_FALSE(SaveData::HasContinueEveryonesTowerData());

  // Killed as soon as the play has been paid for.
  OpenTower();
  driver.Tap("TowerPage/Start");
  Answer("OverlayDialog/Pay");
  Boot();
  // Now all of it must be there together, the payment, the count and a run to continue, so that a
  // player who has paid can still play.
  EXPECT_EQ(Record().Diamonds().TotalNum(), 15);
  EXPECT_EQ(Day().todaysChallengeCount, 2);
  EXPECT_TRUE(SaveData::HasContinueEveryonesTowerData());
}

TEST_F(TowerJourney, ACompletedRunThatFailsToGoIsSentAgainAtTheNextStart) {
  BootAs("Alice");
  OpenTower();
  driver.Tap("TowerPage/Start");
  SetOut();
  ClearNextFloor();
  // Counts the runs that the backend holds. The answer comes later, so the backend is awaited
  // before the list is read.
  const auto published = [] {
    std::vector<StoreObject> found;
    Service<DataStoreClient>().Find({.className = "EveryonesTowerData"},
                                    [&](const auto& objects) { found = objects; }, {});
    AwaitBackend();
    return found.size();
  };
  // Only saving fails. Finding still works, so the count of 0 below is a real answer.
  game->Backend().SetFault("/v1/objects/save", EFault::unreachable);
  {
    const ExpectedError error("connect");
    // Called directly, which spares the test a climb to the top.
    Service<IRunTower>().SendCompletedRun();
    SaveData::SaveMain();
    // Awaited inside the block, so that the failure is logged while it is still expected.
    AwaitBackend();
  }
  EXPECT_EQ(published(), 0);

  Boot();
  AwaitBackend();
  EXPECT_EQ(published(), 1);
  EXPECT_TRUE(Record().EveryonesTowerUnsentRun().IsEmpty());
  // A further start shows that the run was struck off once sent and does not go out twice.
  Boot();
  AwaitBackend();
  EXPECT_EQ(published(), 1);
}

TEST_F(TowerJourney, ADayThatIsOverIsPaidOnceAndOnlyAsItIsCollected) {
  BootAs("Alice");
  OpenTower();
  // Midnight in Japan is twelve hours after NOON, so the clock shows this once twenty seconds have
  // passed.
  driver.Expect("Clock/TimeLeft", "Ends in 11:59:40", 20);
  Day().todaysBest = 15;
  Day().todaysChallengeCount = 1;
  SaveData::SaveMain();
  // Ranks count from 0 here and from 1 on the screen, hence "Rank 1" for rank 0 and the + 1 on
  // nextRank.
  const TowerDayResult result = TowerDayResult::Of(0, 15);
  Service<Device>().SkipTime(72h);
  OpenTower();
  driver.Await("TowerResult/Collect");

  // The result has been shown but not collected, so the restart must find no gold paid and the
  // result still waiting.
  Boot();
  EXPECT_EQ(Record().Golds().TotalNum(), 0);
  OpenTower();
  EXPECT_FALSE(driver.CanTap("ModeBar/everyonesTower"));
  // The result blocks the mode bar, so the switch is made in code. It must not make the result go
  // away or pay it.
  ModeSelectOverlaySceneManager::Instance().GoToMode(EHomeMode::everyonesTower);
  driver.Wait(1);
  driver.Expect("TowerResult/Rank", fmt::format("Rank 1→Rank {}", result.nextRank + 1));
  // The position is taken once because the second tap has to land on the same spot even if the
  // button is already leaving. The reward must still be paid once.
  const Vec2 collect(driver.Find("TowerResult/Collect").WorldPosition());
  driver.Tap(collect);
  driver.Tap(collect);

  Boot();
  OpenTower();
  EXPECT_FALSE(driver.IsVisible("TowerResult"));
  EXPECT_EQ(Record().Golds().TotalNum(), result.reward.numGolds);
  EXPECT_EQ(Record().Diamonds().TotalNum(), result.reward.numDiamonds);
  EXPECT_EQ(Progress(Record().LoopsQuestSaveDatas(), "EveryonesRank"), result.nextRank + 1);
  driver.Expect("FreePlays/Count", "1/1");
  driver.Expect("Best/Floor", "0F");
}

TEST_F(TowerJourney, AMapBuiltJustAfterMidnightBelongsToTheOldDay) {
  BootAs("Alice");
  OpenTower();
  // Midnight passes with the page of the old day still open, and the run started from it belongs
  // to that day.
  Service<Device>().SkipTime(12h);
  driver.Tap("TowerPage/Start");
  SetOut();
  const std::string map = ToJson(Run().StageInfos());
  GiveUp();
  // The old day is settled only after its run has ended. The next Start then builds the new day's
  // map.
  driver.Tap("TowerResult/Collect");
  driver.Tap("TowerPage/Start");
  SetOut();
  EXPECT_NE(ToJson(Run().StageInfos()), map);
}

TEST_F(TowerJourney, AnUnansweredFetchEndsTheGameAndLeavesTheFreePlay) {
  BootAs("Alice");
  OpenTower();
  game->Backend().SetFault("", EFault::silent);
  {
    const ExpectedError error("Timeout");
    driver.Tap("TowerPage/Start");
    Answer("OverlayDialog/Close");
  }
  // Closing the dialog does not lead back to the page: the game quits.
  driver.AwaitUntil([] { return Service<Device>().IsQuitting(); }, "quitting");
  QuitAndReboot();
  OpenTower();
  driver.Expect("FreePlays/Count", "1/1");
  // Zero and not -1: the quest is there, but the failed start did not count as a play.
  EXPECT_EQ(Progress(Record().LoopsQuestSaveDatas(), "EveryonesPlay"), 0);
}

TEST_F(TowerJourney, ResumesAsTheTowerWithOneRelicAndReturnsToItsTab) {
  // Restarts the game and accepts the offer to continue the run.
  const auto resume = [this] {
    Boot();
    driver.Tap("OverlayDialog/Yes");
  };
  BootAs("Alice");
  OpenTower();
  driver.Tap("TowerPage/Start");
  driver.Await("SelectFirstReward/Set1");
  resume();
  SetOut();
  resume();
  AwaitMap();
  driver.Wait(6);
  EXPECT_TRUE(Run().IsEveryonesTower());
  // The relic chosen at the start is neither lost nor given again by the restarts.
  EXPECT_THAT(Run().PlayerStatus().relics, SizeIs(1));

  EnterNextRoom();
  resume();
  driver.AwaitUntil([] { return BattleSceneManager::Instance().GetBattle().IsRunning(); }, "the battle");
  // True loses the battle, which ends the run.
  BattleSceneManager::Instance().LoseImmediatelyForDebug(true);
  Collect();
  EXPECT_TRUE(driver.CanTap("TowerPage/Start"));
  // Three restarts in the middle of a run still make one play.
  EXPECT_EQ(Day().todaysChallengeCount, 1);
  EXPECT_GT(Record().NumTreasureTickets(), 0);
  driver.Tap("ModeBar/world");
  driver.Wait(1);
  EXPECT_TRUE(driver.CanTap("World/Go"));
}

}  // namespace
}  // namespace Chainkeep
