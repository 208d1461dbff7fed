#include "battle/screen/battle_scene_manager.h"
#include "data/parameters/parameters.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "devtools/sample_rooms/sample_rooms.h"
#include "dungeon/milestones/dungeon_achivement_database.h"
#include "dungeon/run/dungeon_manager.h"
#include "framework/layers/layer_manager.h"
#include "journeys/journey_test.h"
#include "services/house_ads/house_ad_service.h"

namespace Chainkeep {
namespace {

using testing::Contains;
using testing::SizeIs;

/// Runs through the first dungeon by touches. Battles are decided by fiat unless a test plays them out.
class RunJourney : public JourneyTest {
 protected:
  static DungeonManager& Run() { return DungeonManager::Instance(); }
  static SaveMainData& Record() { return SaveData::Data(); }
  static Battle& Rules() { return BattleSceneManager::Instance().GetBattle(); }
  static std::vector<std::string> Layers() { return Tova::LayerManager::Instance().ActiveNames(); }
  static size_t Belongings() {
    return Run().PlayerStatus().deck.cards.size() + Run().PlayerStatus().relics.size();
  }

  static void Forget(SaveMainData& record, ETutorial lessons) {
    record.TutorialFinished() =
        record.TutorialFinished() & static_cast<ETutorial>(~static_cast<int>(lessons));
  }

  void PickFirstRelic() {
    driver.Await("SelectFirstReward/Set1");
    driver.Tap("SelectFirstReward/Set1");
    driver.Tap("SelectFirstReward/Confirm");
  }

  void Start() {
    driver.Tap("World/Go");
    PickFirstRelic();
    AwaitMap();
  }

  void AwaitMap() {
    driver.Await("StageSelect/Deck");
    driver.Wait(1);
    if (Run().Floor() > 0) return;
    driver.Tap(Vec2(340, 0));
    driver.Wait(0.6f);
    EXPECT_TRUE(driver.CanTap("Room1-1")) << "a touch cuts the sweep short";
  }

  void Choose(int lane) { driver.Tap(fmt::format("Room{}-{}", Run().Floor() + 1, lane)); }

  void AwaitBattle() {
    driver.AwaitUntil([] { return Rules().IsRunning(); }, "the battle");
    OfferOnly(EBattleRewardKind::card, EBattleRewardKind::relic);
  }

  void Fight(int lane, bool wins = true) {
    Choose(lane);
    AwaitBattle();
    BattleSceneManager::Instance().LoseImmediatelyForDebug(!wins);
  }

  void Pick(int set) {
    driver.Await("Picker/Set1");
    driver.Tap(fmt::format("Picker/Set{}", set));
    driver.Tap("Picker/Confirm");
    driver.Wait(2);
  }

  void TakeRewards() {
    for (int pick = 0; Run().ResumeState() == EDungeonResumeState::battle; ++pick) Pick(pick % 2);
    AwaitMap();
  }

  void Climb(std::initializer_list<int> lanes) {
    for (const int lane : lanes) {
      Fight(lane);
      TakeRewards();
    }
  }

  void Answer(const std::string& path) {
    driver.Await(path);
    driver.Tap(path);
  }

  void GiveUp() {
    driver.Tap("GiveUp");
    driver.Tap("OverlayDialog/Yes");
  }

  void Collect() {
    Answer("DungeonFinish/Receive");
    driver.Wait(2);
  }

  /// Kills the game, and goes on with the saved run.
  void Resume() {
    Boot();
    driver.Tap("OverlayDialog/Yes");
  }

  void ExpectHome() {
    EXPECT_THAT(Layers(), SizeIs(2));
    EXPECT_TRUE(driver.CanTap("World/Go"));
  }
};

TEST_F(RunJourney, GoesFromHomeThroughEveryKindOfRoomToTheBossAndBack) {
  BootPastTutorials([](SaveMainData& record) { record.DungeonStartBonus() = 1; });
  Start();
  EXPECT_THAT(Run().PlayerStatus().relics, SizeIs(2));
  driver.Expect("TopBar", "1F Windmill Meadow");
  driver.Tap("Room2-0");
  EXPECT_EQ(Run().Floor(), 0) << "a room further up cannot be chosen";

  Choose(1);
  AwaitBattle();
  BattleSceneManager::Instance().SetEnablePlayerAuto(1);
  driver.Await("Picker/Set1", 180);
  TakeRewards();
  driver.Tap("StageSelect/Deck");
  driver.Wait(1);
  EXPECT_THAT(Layers(), Contains("DeckInfo"));
  driver.Back();
  Climb({0, 0, 0});

  driver.Tap("Room5-2");
  EXPECT_EQ(Run().Floor(), 4) << "this room does not lead there";
  Choose(0);
  driver.Await("Answers/No");
  EXPECT_FALSE(driver.IsVisible("BackToHome"));
  driver.Tap("Answers/No");
  AwaitMap();
  Climb({1, 0});
  Choose(0);
  Answer("Choices/Heal");
  AwaitMap();
  Climb({0, 1});

  const int before = Record().Golds().TotalNum();
  const auto cards = static_cast<int>(Run().PlayerStatus().deck.cards.size());
  Fight(1);
  driver.Await("DungeonFinish/Receive");
  const int golds = static_cast<int>(Parameters::Instance().dungeonRewardScales[0] * (11 + 1 + 2)) + cards;
  driver.Expect("DungeonFinish/Golds", fmt::format("x{}", golds));
  Collect();
  EXPECT_EQ(Record().Golds().TotalNum(), before + golds);
  EXPECT_EQ(Record().CurrDungeon(), 1);
}

TEST_F(RunJourney, LosesIsResurrectedOnceAndGivesUp) {
  BootPastTutorials([](SaveMainData& record) { record.Golds().AddFree(2500); });
  Start();
  Climb({1, 2});
  Fight(2, false);
  Answer("OverlayDialog/Pay");
  AwaitMap();
  EXPECT_EQ(Record().Golds().TotalNum(), 1500);
  driver.Expect("StageSelect/FortressHp", "1200");
  driver.Expect("TopBar/Floor", "3F");
  GiveUp();
  driver.Expect("ReachedFloor", "Reached the 1st floor");
  Collect();
  ExpectHome();
}

TEST_F(RunJourney, EndsWhenTheResurrectionLapsesAndIsPaidTwiceForAVideo) {
  BootPastTutorials();
  Start();
  Climb({1, 0});
  Fight(0, false);
  driver.Await("OverlayDialog/Pay");
  driver.Await("DungeonFinish/Receive");
  const int golds = Record().Golds().TotalNum(), tickets = Record().NumTreasureTickets();
  driver.Tap("DungeonFinish/Double");
  driver.Wait(HouseAdService::VIDEO_SECONDS + 3);
  ExpectHome();
  Boot();
  EXPECT_EQ(Record().Golds().TotalNum(), 2 * golds);
  EXPECT_EQ(Record().NumTreasureTickets(), 2 * tickets);
}

TEST_F(RunJourney, ResumesFromEverySavePointWithNothingLostOrGrantedTwice) {
  BootPastTutorials();
  Run().ResetParams(0);
  Resume();
  driver.Await("SelectFirstReward/Set1");
  Resume();
  PickFirstRelic();
  Resume();
  AwaitMap();
  EXPECT_THAT(Run().PlayerStatus().relics, SizeIs(1));
  const size_t belongings = Belongings();

  Choose(1);
  AwaitBattle();
  Rules().Player().Status().hp = 700;
  driver.Step(2);
  game->Quit();
  Resume();
  AwaitBattle();
  EXPECT_EQ(Rules().Player().Status().hp, 700);

  BattleSceneManager::Instance().LoseImmediatelyForDebug(false);
  Pick(0);
  SaveData::SaveMain();
  Resume();
  AwaitBattle();
  EXPECT_EQ(Belongings(), belongings);
  BattleSceneManager::Instance().LoseImmediatelyForDebug(false);
  TakeRewards();
  Resume();
  AwaitMap();
  EXPECT_EQ(Belongings(), belongings + 2);

  Climb({0, 0, 0});
  Choose(0);
  Resume();
  Answer("Answers/No");
  AwaitMap();
  Climb({1, 0});
  Choose(0);
  Resume();
  Answer("Choices/Heal");
  AwaitMap();
  EXPECT_EQ(Run().PlayerStatus().hp, 700 + REST_RECOVER_AMOUNT);

  GiveUp();
  const int golds = Record().Golds().TotalNum(), tickets = Record().NumTreasureTickets();
  EXPECT_GT(tickets, 0);
  Boot();
  driver.Wait(1);
  ExpectHome();
  EXPECT_EQ(Record().Golds().TotalNum(), golds);
  EXPECT_EQ(Record().NumTreasureTickets(), tickets);
}

TEST_F(RunJourney, ADeclinedRunIsDropped) {
  BootPastTutorials();
  Start();
  Boot();
  driver.Tap("OverlayDialog/No");
  Boot();
  driver.Wait(1);
  ExpectHome();
}

TEST_F(RunJourney, TheLessonsTicketsAreGivenOnlyOnce) {
  BootPastTutorials(
      [](SaveMainData& record) { Forget(record, ETutorial::tutorialCardBoxTicket1 | ETutorial::reserved5); });
  for (int run = 0; run < 2; ++run) {
    Start();
    GiveUp();
    Collect();
    for (int message = 0; message < 2; ++message) driver.Tap(Vec2(0, 500));
    EXPECT_TRUE(TutorialSceneManager::Instance().IsActive());
    Boot();
    EXPECT_EQ(Record().NumTreasureTickets(), NUM_TUTORIAL_TICKET_BONUS);
  }
}

TEST_F(RunJourney, TheCarryOnCardsCanBeWatchedOrSkipped) {
  BootPastTutorials([](SaveMainData& record) { record.FirstDecks()[0].cards[0] = EFighterKind::horse0; });
  for (const bool skips : {true, false}) {
    driver.Tap("World/Go");
    driver.Wait(3);
    if (skips) driver.Tap("SelectFirstReward/Skip");
    driver.Wait(1);
    EXPECT_EQ(driver.IsVisible("SelectFirstReward/Set1"), skips);
    PickFirstRelic();
    AwaitMap();
    GiveUp();
    Collect();
  }
}

TEST_F(RunJourney, OnlyOpenDungeonsCanBeSelectedAndAMilestonePaysOnce) {
  BootPastTutorials([](SaveMainData& record) { record.AchievedDungeon() = 0; });
  driver.Tap("World/Dungeons");
  for (const bool isOpen : {true, false}) {
    driver.Tap("DungeonSelect/Next");
    EXPECT_EQ(driver.CanTap("DungeonSelect/Confirm"), isOpen);
  }
  driver.Tap("DungeonSelect/Previous");
  driver.Tap("DungeonSelect/Confirm");
  EXPECT_EQ(Record().CurrDungeon(), 1);

  driver.Tap("World/Milestones");
  driver.Wait(1);
  const Vec2 receive = driver.Find("DungeonAchievement/Receive").WorldPosition();
  driver.Tap(receive);
  driver.Tap(receive);
  EXPECT_EQ(Record().Golds().TotalNum(), DungeonAchivementDatabase::Instance().data[0].golds);
  driver.Tap("CloseReceived");
  driver.Back();
  driver.Wait(1);
  ExpectHome();
}

TEST_F(RunJourney, TheUnlockLessonEndsWithThePopupAndLeavesNoPointerThatCannotBeFollowed) {
  BootPastTutorials([](SaveMainData& record) { Forget(record, ETutorial::tutorialUnlockSoul); });
  driver.Tap("World/Information");
  driver.Wait(1);
  driver.Tap(Vec2(0, -500));
  EXPECT_FALSE(SaveData::Instance().HasTutorialFinished(ETutorial::tutorialUnlockSoul));
  driver.Tap("DungeonInformation/Close");
  driver.Wait(1);
  EXPECT_TRUE(SaveData::Instance().HasTutorialFinished(ETutorial::tutorialUnlockSoul));
  ExpectHome();
}

TEST_F(RunJourney, GoesOnToItsEndOnAFullDisk) {
  BootPastTutorials();
  const ExpectedError error("No space left");
  Service<SaveFileStore>().Open(std::make_shared<FullDisk>());
  Start();
  Climb({1});
  GiveUp();
  Collect();
  ExpectHome();
  EXPECT_EQ(error.Count(), 1);
  EXPECT_TRUE(SaveData::IsRequestSaveMain());
}

}  // namespace
}  // namespace Chainkeep
