/*
 * Plays the game through its own buttons between dungeon runs, to show that a deed pays or counts
 * once even when its button is tapped twice. A common fixture boots a save with money, tickets and
 * experience set, and its helpers walk through the screens by node paths. The first suite keeps a
 * running purse while it buys, levels up and collects, then starts the game twice more, the second
 * time a day later, to part what lasts from what is renewed. The second suite reads how far quests
 * have moved since the last reading, so its deeds and readings must stay in step.
 */
#include <map>

#include "battle/screen/battle_scene_manager.h"
#include "collection/boxes/treasure_box_database.h"
#include "collection/fighters/level_up_rules.h"
#include "collection/offering/offering.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "devtools/sample_rooms/sample_rooms.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/run/dungeon_manager.h"
#include "framework/sound/sound_manager.h"
#include "home/quests/quest_scene_manager.h"
#include "journeys/journey_test.h"
#include "platform/storage/record_json.h"
#include "server/embedded/stepped_transport.h"
#include "server/operator/operator.h"

namespace Chainkeep {
namespace {

using namespace testing;
using enum EFighterKind;

// The purse expectations start from these same amounts, so the save and the running totals cannot
// drift apart.
constexpr int START_GOLD = 20000, START_DIAMONDS = 2000;

/// A player with means, one level-up short of the next player level, who taps everything that pays twice.
class BetweenRuns : public JourneyTest {
 protected:
  static SaveMainData& Save() { return SaveData::Data(); }

  // The values are written straight into the save, so a test starts from known amounts whatever
  // the tutorials would have given.
  void BootWithMeans() {
    BootPastTutorials([](SaveMainData& save) {
      save.PlayerName() = "Alice";
      save.Golds().Set(START_GOLD, 0);
      save.Diamonds().Set(START_DIAMONDS, 0);
      // Enough for two boxes: opening one leaves NUM_TICKETS_FOR_TREASURE, the number that the
      // lasting checks look for on the card box.
      save.NumTreasureTickets() = 2 * NUM_TICKETS_FOR_TREASURE;
      save.OpeningCardBoxCount() = 2;
      // One point below the table's entry 1, so the experience from a single fighter level-up
      // takes the player to level 2. LevelUpThroughAPlayerLevel depends on it.
      save.TotalExp() = Parameters::Instance().playerExpTable[1] - 1;
      save.FighterLevel(horse0).numCards = 100;
    });
  }

  // Awaits the button first, so that the double tap starts on a button that is already there.
  // Steps that must take effect once go through here; plain navigation uses a single tap.
  void TapTwice(const std::string& button) {
    driver.Await(button);
    driver.DoubleTap(button, framesBetweenTaps);
  }

  // The half second lets the page change before the caller looks for something on it.
  void OpenTab(const std::string& mode) {
    driver.Tap("Tabs/" + mode);
    driver.Wait(0.5f);
  }

  // Takes a box from its button to its closed result. It returns only once the result is gone, so
  // the caller's next tap cannot land on that screen.
  void OpenBox(const std::string& button) {
    driver.Tap(button);
    TapTwice("Detail/Open");
    driver.Tap("TreasureBox/Skip");
    TapTwice("Result/Close");
    driver.AwaitGone("Result/Close");
  }

  // Works only while the player is just short of a level: otherwise the PlayerLevelUp screen would
  // not follow and its await would fail. It leaves the cardInfo tab open.
  void LevelUpThroughAPlayerLevel() {
    OpenTab("cardInfo");
    driver.Tap("Owned/horse0");
    driver.Tap("Buttons/Info");
    TapTwice("Upgrade");
    driver.Await("FighterLevelUp/Continue");
    TapTwice("FighterLevelUp");
    TapTwice("PlayerLevelUp/Close");
    driver.AwaitGone("PlayerLevelUp/Close");
  }

  // Needs the store tab open. The confirm dialog stays after a purchase, which is why it is closed
  // by a tap of its own.
  void BuyDailyItem(const std::string& item) {
    driver.Tap(item);
    TapTwice("StoreConfirm/Confirm");
    driver.Tap("StoreConfirm/Close");
  }

  // The way is the name of a button in the dialog, such as Video or Pay. The store is usable again
  // when its reset button can be tapped, so that ends the wait.
  void RenewLineup(const std::string& way) {
    driver.Tap("Store/Reset");
    TapTwice("ConfirmAdRewardDialog/" + way);
    driver.AwaitUntil([this] { return driver.CanTap("Store/Reset"); }, "the store");
  }

  // Stays 0 unless a test sets it, so the quest tests tap twice with no gap.
  int framesBetweenTaps = 0;
};

/// The parameter is the time between the two taps, in frames.
class BetweenRunsTapping : public BetweenRuns, public WithParamInterface<int> {};
// With 0 the second tap follows at once; with 7 frames between them the screen has had time to
// react to the first.
INSTANTIATE_TEST_SUITE_P(AtOnceAndAtLeisure, BetweenRunsTapping, Values(0, 7));

TEST_P(BetweenRunsTapping, EverythingIsDoneOnceOutlastsARestartAndOnlyTheDaysThingsAreRenewed) {
  framesBetweenTaps = GetParam();
  BootWithMeans();
  int gold = START_GOLD, diamonds = START_DIAMONDS;
  // Adds the gains to totals held by reference, so each call names only the change since the last
  // one. From 20000 and 2000, a call with 70 and 3 looks for 20070 and 2003, and a call with zeros
  // checks that nothing moved.
  const auto expectPurse = [&](int goldGained, int diamondsGained) {
    driver.Expect("ModeBar/Gold", std::to_string(gold += goldGained));
    driver.Expect("ModeBar/Diamonds", std::to_string(diamonds += diamondsGained));
  };

  OpenBox("Home/CardBox");
  const TreasureBoxData& box = TreasureBoxDatabase::Instance().Get(ETreasureBox::normal);
  expectPurse(box.Gold(-1), box.diamonds);

  // Read before the level-up, since the price is worked out from the fighter's present level data.
  const int levelUpPrice = *LevelUpPrice(Save().FighterLevel(horse0));
  LevelUpThroughAPlayerLevel();
  expectPurse(-levelUpPrice, 0);
  // Emptied to tell the two restarts apart: the first must still show 0/25, the one a day later
  // 25/25.
  Save().CurrentStamina() = 0;
  driver.Tap("Owned/horse0");
  driver.Tap("Buttons/Use");
  driver.Drag("Candidate", "Slot0");

  // The offering shows up later as the 1 in the reinforcements 0, 1, 0; a second tap that counted
  // would make it 2.
  const int offeringPrice = *Offering{EFighterSkillReinforcement::hpUp}.Price();
  OpenTab("offering");
  driver.Tap("hpUp");
  TapTwice("OfferingConfirm/Confirm");
  expectPurse(-offeringPrice, 0);

  OpenTab("store");
  const StoreGoldData pack = Parameters::Instance().storeGoldDatas[0];
  TapTwice("Pack0");
  expectPurse(pack.numGolds, -pack.priceDiamonds);
  const std::string firstLineup = ToJson(Save().StoreDaily());
  RenewLineup("Video");
  EXPECT_NE(ToJson(Save().StoreDaily()), firstLineup);
  BuyDailyItem("Deal0");
  // The renewal replaced the lineup, so the price has to come from the new one.
  expectPurse(-Save().StoreDaily().dealItemDataArray[0].Price(), 0);

  // Two goals are met, so the button stays lit for the second tap.
  auto& achievements = AchievementQuestDatabase::Instance().data;
  QuestData& quest = *std::ranges::find(achievements, "PlayerLevel", &QuestData::className);
  // At player level 2 the targets 1 and 2 are met and 3 is not. One collect uses up the first and
  // leaves the second; if both taps collected, the purse would be wrong and the button would go
  // dark.
  quest.targets = {1, 2, 3};
  OpenTab("world");
  driver.Tap("Home/Quests");
  TapTwice("Quest/PlayerLevel/Collect");
  expectPurse(quest.rewardGolds, quest.rewardDiamonds);
  EXPECT_TRUE(driver.CanTap("Quest/PlayerLevel/Collect"));
  driver.Tap("Quest/Close");

  // The notice is posted on the server side before the list is opened, so the game has to fetch
  // it.
  Server::Operator(game->Backend().Backend()).PostNotice({.id = "gift", .golds = 70, .diamonds = 3});
  driver.Tap("Home/Notices");
  driver.Tap("List/gift");
  TapTwice("NoticeDialog/Collect");
  driver.Tap("NoticeDialog/Close");
  driver.Tap("Notice/Back");
  expectPurse(70, 3);

  driver.Tap("ModeBar/Settings");
  // This tap is to bring the effects volume to about half, which the lasting checks read with a
  // tolerance of 0.05.
  driver.Tap("Effects/Slider");
  driver.Tap("Configure/Close");

  // Taken after the last deed, so that later differences can only come from the restarts.
  const std::string collection = ToJson(Save().FighterLevelDatas());
  const std::string climbed = ToJson(Save().LoopsQuestSaveDatas());
  // Run after both restarts, so it holds only what neither a new start nor a new day may change.
  const auto expectLastingThings = [&] {
    expectPurse(0, 0);
    driver.Expect("CardBox/Tickets", std::to_string(NUM_TICKETS_FOR_TREASURE));
    EXPECT_EQ(Save().PlayerLevel(), 2);
    EXPECT_EQ(Save().FighterLevel(horse0).level, 1);
    EXPECT_EQ(ToJson(Save().FighterLevelDatas()), collection);
    EXPECT_EQ(ToJson(Save().LoopsQuestSaveDatas()), climbed);
    EXPECT_THAT(Save().FirstDecks()[0].cards, ElementsAre(horse0, none, none, none));
    EXPECT_THAT(Save().CommonSkillReinforcements(), ElementsAre(0, 1, 0));
    EXPECT_THAT(Save().ReceivedNewsGifts(), ElementsAre("gift"));
    EXPECT_NEAR(Tova::SoundManager::Instance().Volume().se, 0.5f, 0.05f);
  };

  const std::string lineup = ToJson(Save().StoreDaily()), dailies = ToJson(Save().DailyQuestSaveDatas());
  // Boots without quitting first, so only what had been saved by then comes back, including the
  // stamina that was set by hand.
  Boot();
  expectLastingThings();
  EXPECT_EQ(ToJson(Save().StoreDaily()), lineup);
  EXPECT_EQ(ToJson(Save().DailyQuestSaveDatas()), dailies);
  // This counts what is left: the video renewal used up the day's one, and after the change of day
  // it is 1 again.
  EXPECT_EQ(Save().CountDailyStoreResetByAds(), 0);
  driver.Expect("Home/Stamina", "0/25");

  // The value counts in days, so one more is the day that the clock is about to reach. It must be
  // read before the clock moves.
  const int tomorrow = Parameters::DateTimeNowInt() + 1;
  // Quitting comes before the skip, so that the new day is met at start-up and not by a running
  // game.
  game->Quit();
  Service<Device>().SkipTime(std::chrono::days(1));
  Boot();
  expectLastingThings();
  EXPECT_EQ(Save().StoreDaily().updateTime, tomorrow);
  EXPECT_THAT(Save().DailyQuestSaveDatas(), AllOf(SizeIs(3), Each(FieldsAre(_, tomorrow, 0, false))));
  EXPECT_EQ(Save().CountDailyStoreResetByAds(), 1);
  driver.Expect("Home/Stamina", "25/25");
  OpenTab("store");
  // Deal0 was bought the day before, so being able to tap it shows that the lineup is fresh.
  EXPECT_TRUE(driver.CanTap("Deal0"));
}

/// Keeps every daily quest open at once, beside the achievements, and watches what each deed moves.
class QuestProgress : public BetweenRuns {
 protected:
  using Gains = std::map<std::string, int>;

  // Boots first, because the events and the quest tables belong to a running game. A quest is made
  // for each candidate row, not just for those drawn for the day.
  QuestProgress() {
    BootWithMeans();
    const QuestEvents events = ObserveQuestEvents();
    for (const QuestData& row : DailyQuestDatabase::Instance().candidates)
      dailies.push_back(Quest::Create(row, events));
    // Sets the baseline: this first reading counts from 0, and dropping it keeps the boot's own
    // progress out of the tests.
    Gained();
  }

  /// Since the last call. The kinds owned are left out, since boxes and deals bring them by chance.
  Gains Gained() {
    Gains gains;
    // The as_const gives both pointers the same type, which the braced list needs.
    for (const auto* quests :
         {&std::as_const(dailies), &QuestSceneManager::Instance().Book().Achievements()}) {
      for (const auto& quest : *quests) {
        const std::string& name = quest->Data().className;
        // Stores the new reading while subtracting the old: if 3 was seen and the quest is at 5,
        // the gain is 2 and 5 is kept. A name not seen before starts at 0.
        const int gain = quest->Actual() - std::exchange(seen[name], quest->Actual());
        if (gain != 0 && name != "AcquiredSouls") gains[name] = gain;
      }
    }
    return gains;
  }

  static DungeonManager& Run() { return DungeonManager::Instance(); }

  void SetOut(const std::string& button) {
    TapTwice(button);
    TapTwice("SelectFirstReward/Set1");
    driver.Tap("SelectFirstReward/Confirm");
    driver.Await("StageSelect/Deck");
    driver.Wait(1);
  }

  // Takes the first choice until the run is no longer in its battle state, so it works however
  // many rewards follow one another. The wait gives the next picker time to appear.
  void WinAndTakeRewards(EStageType type, int floor) {
    StandInSampleRoom(type, floor);
    WinSampleBattle();
    driver.Await("Picker/Set1");
    while (Run().ResumeState() == EDungeonResumeState::battle) {
      driver.Tap("Picker/Set0");
      driver.Tap("Picker/Confirm");
      driver.Wait(2);
    }
  }

  QuestBook::Quests dailies;
  Gains seen;
};

TEST_F(QuestProgress, FollowsTheDeedsAtHome) {
  OpenBox("Home/CardBox");
  EXPECT_EQ(Gained(), (Gains{{"DailyCatchSoul", 1}}));

  // Fixed to one gold, so that this step moves the same quests whatever the lineup has drawn.
  Save().StoreDaily().freeItemData = {.kind = Store::EFreeRewardKind::golds, .quantity = 1};
  OpenTab("store");
  BuyDailyItem("FreeItem");
  EXPECT_EQ(Gained(), (Gains{{"StoreFree", 1}}));
  BuyDailyItem("Deal0");
  EXPECT_EQ(Gained(), (Gains{{"DailyPurchaseSoul", 1}, {"StorePurchaseSoul", 1}}));
  OpenBox("Box0");
  EXPECT_EQ(Gained(), (Gains{{"SpecialTrap", 1}}));
  RenewLineup("Pay");
  EXPECT_EQ(Gained(), (Gains{{"DailyAdOrPurchase", 1}, {"AdOrPurchase", 1}}));
  // The paid renewal has already moved the daily quest, which does not move again; the achievement
  // counts both renewals.
  RenewLineup("Video");
  EXPECT_EQ(Gained(), (Gains{{"AdOrPurchase", 1}}));

  LevelUpThroughAPlayerLevel();
  EXPECT_EQ(Gained(), (Gains{{"DailyUpdrageSoul", 1}}));
  // The new player level is counted only when the world tab opens, so its gain is missing from the
  // reading just after the level-up.
  OpenTab("world");
  EXPECT_EQ(Gained(), (Gains{{"PlayerLevel", 1}}));

  OpenTab("everyonesTower");
  SetOut("TowerPage/Start");
  EXPECT_EQ(Gained(), (Gains{{"DailyEveryonesTower", 1}, {"EveryonesPlay", 1}}));
}

TEST_F(QuestProgress, FollowsTheDeedsOfARun) {
  // With cards as the only rewards, what is taken after a battle is of the same sort in each room.
  OfferOnly(EBattleRewardKind::card, EBattleRewardKind::card);
  SetOut("Home/Go");
  EXPECT_EQ(Gained(), (Gains{{"DailyNormalTower", 1}}));
  WinAndTakeRewards(EStageType::normal, 1);
  EXPECT_EQ(Gained(), Gains{});
  WinAndTakeRewards(EStageType::elite, 2);
  EXPECT_EQ(Gained(), (Gains{{"DailyEliteBattle", 1}}));

  StandInSampleRoom(EStageType::rest, 3);
  StageSelectSceneManager::Instance().GoToRest();
  for (const char* button : {"Choices/Synthesis", "CardSelect/Card0", "CardSelect/Card1"}) driver.Tap(button);
  TapTwice("Ask/Yes");
  TapTwice("CardSelect/Confirm");
  driver.Wait(1);
  EXPECT_EQ(Gained(), (Gains{{"DailySynthesis", 1}}));

  // Jokers chain in any order. Each suit comes a different number of times.
  Gains expected{{"Combo", 10}, {"NumCardsInABattle", 10}, {"PutOnAllCards", 1}};
  // Empties the run's own deck and keeps a reference to it, so the cards added below are the ones
  // that the battle uses.
  std::vector<CardPtr>& deck = Run().PlayerStatus().deck.cards = {};
  for (int copies = 0;
       const auto& [name, suit] : std::map<std::string, EFighterSuit>{{"PutOnClub", EFighterSuit::club},
                                                                      {"PutOnDiamond", EFighterSuit::diamond},
                                                                      {"PutOnHeart", EFighterSuit::heart},
                                                                      {"PutOnSpade", EFighterSuit::spade}}) {
    const FighterDatabase& table = FighterDatabase::Instance();
    // Takes the first fighter of the suit and reads it unchecked, so the table must hold one of
    // each suit.
    const EFighterKind kind = std::ranges::find(table.fighters, suit, &FighterDataSource::suit)->kind;
    // The map goes by name, giving club 1, diamond 2, heart 3 and spade 4. Together they make the
    // 10 cards and the combo of 10, and the unequal numbers would show up two suits being swapped.
    expected[name] = ++copies;
    for (int i = 0; i < copies; ++i) deck.emplace_back(table.Create(kind, 0))->numbers = {JOKER_NUMBER};
  }
  BattleSceneManager& battle = BattleSceneManager::Instance();
  StandInSampleRoom(EStageType::normal, 4);
  StageSelectSceneManager::Instance().GoToBattle(Run().CurrStage());
  driver.AwaitUntil([&] { return battle.GetBattle().IsRunning(); }, "the battle");
  battle.SetEnablePlayerAuto(1);
  // The gains are read as soon as the tenth card is chained, without waiting for the battle to
  // end.
  driver.AwaitUntil([&] { return battle.GetComboManager().Combo() == 10; }, "the full combo", 60);
  EXPECT_EQ(Gained(), expected);
}

TEST_F(QuestProgress, CountsAnEventRoomOnEnteringIt) {
  SetOut("Home/Go");
  // Drops what setting out has moved, so that the next reading holds the event room alone.
  Gained();
  StandInSampleRoom(EStageType::occurence, 1);
  StageSelectSceneManager::Instance().GoToOccurence();
  // No answer is given: entering the room is enough to count.
  driver.Await("Answers/Yes");
  EXPECT_EQ(Gained(), (Gains{{"DailyOccurence", 1}}));
}

}  // namespace
}  // namespace Chainkeep
