/*
 * Puts a sample run straight into a single battle, event or rest room, plays that room by touches
 * and checks what the player gains, pays and finds saved. The fixture boots without the home
 * screen, and its helpers enter a room, take its rewards and wait for the map, which marks the
 * room as left. Tests look at the live run through the dungeon manager, or restart the game and
 * look at the saved run instead. The difference matters, since a room's outcome is expected in the
 * save only once the room has been left.
 */
#include <set>

#include "data/tutorial/tutorial_scene_manager.h"
#include "devtools/sample_rooms/sample_rooms.h"
#include "dungeon/events/occurence_scene_manager.h"
#include "dungeon/events/occurence_treasure_chest.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/rewards/battle_result_scene_manager.h"
#include "dungeon/rewards/reward_panels.h"
#include "dungeon/run/dungeon_manager.h"
#include "framework/layers/layer_manager.h"
#include "journeys/journey_test.h"
#include "services/house_ads/house_ad_service.h"

namespace Chainkeep {
namespace {

using namespace testing;
using enum EBattleRewardKind;

constexpr int FLOOR = 6;

/// A run that is put straight into the room under test, with no home screen.
class RoomsJourney : public JourneyTest {
 protected:
  // The balances are fixed here so that tests can expect exact totals later, such as 70 diamonds
  // after a re-roll for 50, or 10 golds after a chest.
  RoomsJourney() {
    options.prepare = [](Scenes&) { Service<BootPlan>().enterHome = {}; };
    BootPastTutorials([](SaveMainData& record) {
      record.AchievedDungeon() = 0;
      record.Diamonds().Set(120, 0);
      record.Golds().Set(0, 0);
    });
    StartSampleRun();
  }

  static DungeonManager& Run() { return DungeonManager::Instance(); }
  static LeaderStatus& Player() { return Run().PlayerStatus(); }
  /// Kills the game and starts it again.
  DungeonStatus& SavedRun() {
    // The restart comes first, so the status returned is the one loaded from the save and not what
    // the killed game held in memory.
    Boot();
    return SaveData::Data().BasicDungeonStatus();
  }

  // Returns with the picker open. The extra second lets it settle before a test reads or taps its
  // sets.
  void Win(EStageType type = EStageType::normal, int floor = FLOOR) {
    StandInSampleRoom(type, floor);
    WinSampleBattle();
    driver.Await("Picker/Set1");
    driver.Wait(1);
  }
  RewardOffer Offer(int set) {
    return driver.Find(fmt::format("Picker/Set{}/Panel", set)).Require<RewardCardPanel>().Offer();
  }
  void Take(int set) {
    driver.Tap(fmt::format("Picker/Set{}", set));
    driver.DoubleTap("Picker/Confirm");
  }
  // Picks the cards at indices 0 and 4, so the deck needs at least five cards. The deck ends up
  // one card smaller.
  void Merge() {
    PickCards({0, 4});
    driver.Await("CardSelect/Confirm");
    driver.Tap("CardSelect/Confirm");
  }
  // Hands the kind to the scene directly instead of letting the room draw one, so a test gets
  // exactly the event it names.
  void EnterEvent(EOccurenceKind kind, bool noDamage = false) {
    StandInSampleRoom(EStageType::occurence, FLOOR);
    Run().EnterRoom(EDungeonResumeState::occurence);
    OccurenceSceneManager::Instance().Enter(Run().CurrDungeon(), Player(), kind, noDamage);
  }
  // Finds a chest by its content, where a relic kind of none stands for gold, and stops at the
  // first match. The speech has to appear before the chests are read and tapped, because until
  // then the event is not yet asking for a choice.
  void OpenChestWith(bool relic) {
    EnterEvent(EOccurenceKind::relicBox);
    driver.Tap("Answers/Yes");
    driver.Expect("Speech", "Now then, which chest will it be?");
    for (const char* name : {"Chest0", "Chest1", "Chest2"}) {
      const bool hasRelic =
          driver.Find(name).Require<OccurenceTreasureChest>().RelicKind() != ERelicKind::none;
      if (hasRelic == relic) return driver.Tap(name);
    }
  }
  // The resume state changes before the screens have finished changing, so the layers are compared
  // a second later. The match is exact: a room or popup left open behind the map fails it.
  void AwaitMap() {
    driver.AwaitUntil([] { return Run().ResumeState() == EDungeonResumeState::stageSelect; }, "the map");
    driver.Wait(1);
    EXPECT_THAT(Tova::LayerManager::Instance().ActiveNames(),
                UnorderedElementsAre("OverlayDungeonUI", "StageSelect"));
  }
  void TapThroughLesson(int messages) {
    driver.Await("Tutorial/Message");
    driver.Wait(0.5f);
    while (messages-- > 0) driver.Tap("Tutorial/Blocker");
  }
};

TEST_F(RoomsJourney, EachPickIsGrantedOnceAndSavedOnLeaving) {
  OfferOnly(card, relic);
  Win();
  EXPECT_EQ(driver.TextOf("Header/Place"), "Windmill Meadow  6F") << "as the map calls its room";
  EXPECT_FALSE(driver.IsVisible("Picker/Confirm"));
  // What is on offer is noted before the set is taken, to be compared with the saved deck after
  // the restart.
  const std::string takenCard = Offer(0).fighterData->ToString();
  Take(0);
  driver.Expect("Picker/Pick", "Choose a Reward  2/2");
  driver.Wait(1);
  const ERelicKind takenRelic = Offer(1).relicKind;
  Take(1);
  AwaitMap();

  const DungeonStatus& saved = SavedRun();
  EXPECT_EQ(saved.resumeState, EDungeonResumeState::stageSelect);
  EXPECT_THAT(saved.playerStatus.relics, ElementsAre(takenRelic));
  // The ten cards of the sample deck and the one that was picked.
  ASSERT_THAT(saved.playerStatus.deck.cards, SizeIs(11));
  EXPECT_EQ(saved.playerStatus.deck.cards.back()->ToString(), takenCard);
  // The win earned one re-roll, and it is saved unspent.
  EXPECT_EQ(saved.rewardShuffleCount, 1);
}

TEST_F(RoomsJourney, AnEliteRoomsThreePicksWaitForTheCardScreens) {
  OfferOnly(synthesis, changeNumber);
  Win(EStageType::elite);
  const int amount = Offer(1).changeNumberAmount;
  Take(1);
  PickCards({9});
  driver.Expect("Picker/Pick", "Choose a Reward  2/3", 10);
  // Numbers wrap within 0 to 9: a card of 9 with an amount of 3 comes to 12 and ends as 2.
  EXPECT_THAT(Player().deck.cards[9]->numbers, ElementsAre((9 + amount) % 10));
  // Each merge turns two cards into one, so two of them take the deck from ten cards to eight.
  for (int pick = 0; pick < 2; ++pick) {
    Take(0);
    Merge();
  }
  AwaitMap();
  EXPECT_THAT(Player().deck.cards, SizeIs(8));
}

TEST_F(RoomsJourney, RerollsAreFreeThenForAVideoThenForDiamondsAndAQuitKeepsOnlyThePayment) {
  OfferOnly(card, relic);
  Win();
  Take(1);
  driver.Expect("Reroll/Free", "Free 1");
  // The first tap spends the free re-roll. The second must not count for the next price, which is
  // a video.
  driver.DoubleTap("Picker/Reroll");
  EXPECT_EQ(Run().RewardShuffleCount(), 0);
  driver.Wait(1);
  EXPECT_FALSE(driver.IsVisible("HouseAd/Title")) << "the double tap went on to the video";

  driver.Tap("Picker/Reroll");
  driver.Wait(HouseAdService::VIDEO_SECONDS + 1);
  driver.Expect("Reroll/Diamonds", "50");
  const CardPtr before = Offer(0).fighterData;
  driver.Tap("Picker/Reroll");
  driver.Wait(1);
  EXPECT_NE(Offer(0).fighterData, before);
  EXPECT_FALSE(driver.IsVisible("Picker/Reroll"));

  const DungeonStatus& saved = SavedRun();
  // 120 diamonds less the 50 of the last re-roll. The payment is kept although the run falls back
  // to the battle and the relic already taken is gone.
  EXPECT_EQ(SaveData::Data().Diamonds().TotalNum(), 70);
  EXPECT_EQ(saved.resumeState, EDungeonResumeState::battle);
  EXPECT_THAT(saved.playerStatus.relics, IsEmpty());
  EXPECT_EQ(saved.rewardKindsTypeRandomizer.arrayString, "");
}

TEST_F(RoomsJourney, ATowerWinQueuesItsDeckAndRecordsNoMilestone) {
  Win();
  // With nothing achieved beforehand, a milestone recorded by mistake for this win would show in
  // the achieved floor below.
  SaveData::Data().AchievedDungeon() = -1;
  DungeonStatus tower = Run().Status();
  tower.dungeonIndex = -1;
  Run().SetDungeon(tower, Run().CurrDungeon());
  driver.DoubleTap("Header/Skip");
  AwaitMap();
  EXPECT_THAT(SaveData::Data().EveryonesTowerPlayerDataForSending().decks, SizeIs(1));
  EXPECT_EQ(SaveData::Data().AchievedFloor(), -1);
}

TEST_F(RoomsJourney, TheFirstRunsLessonsCannotBeSkippedAndLeaveThePickerUsable) {
  // Has to come before the win, since the lessons start as the picker opens.
  ForgetRewardLessons();
  OfferOnly(card, changeNumber);
  Win(EStageType::normal, 1);
  EXPECT_FALSE(driver.IsVisible("Header/Skip") || driver.IsVisible("Picker/Reroll") ||
               driver.CanTap("Picker/Set0"));
  TapThroughLesson(3);
  driver.Tap("Close");
  Take(0);
  Take(1);
  AwaitMap();

  Win(EStageType::normal, 2);
  TapThroughLesson(3);
  Take(1);
  Take(1);
  AwaitMap();
  EXPECT_EQ(Player().GetRelicLevel(ERelicKind::comboHpUpMinor), 2);

  Win(EStageType::normal, 4);
  TapThroughLesson(1);
  Take(1);
  Take(0);
  AwaitMap();

  // The number change was already taught on an earlier floor, so picking it here must not start
  // its lesson again.
  Win(EStageType::normal, 5);
  TapThroughLesson(2);
  Take(0);
  driver.Wait(1);
  EXPECT_FALSE(TutorialSceneManager::Instance().IsActive()) << "the number change was explained twice";
}

TEST_F(RoomsJourney, ABossRoomsHiddenPickerStartsNoLesson) {
  ForgetRewardLessons();
  OfferOnly(card, changeNumber);
  StandInSampleRoom(EStageType::boss, Run().CurrDungeon().TotalFloor() - 1);
  // The result is set directly and no picker is awaited, because a boss room keeps it hidden. The
  // wait that follows gives a wrongly started lesson time to show.
  BattleResultSceneManager::Instance().SetResult(true, false);
  driver.Wait(5);
  EXPECT_FALSE(TutorialSceneManager::Instance().IsActive());
  EXPECT_EQ(Run().RewardShuffleCount(), 0) << "only a knock-out earns a re-roll";
}

TEST_F(RoomsJourney, AnEventRoomMakesTheSameOfferWhenItIsEnteredAgain) {
  std::set<std::string> titles;
  for (int seed = 0; seed < 8; ++seed) {
    // Enters the room with the given seed, reads its title and full text, and leaves again, so
    // that the next call starts the room afresh.
    const auto enter = [&] {
      StandInSampleRoom(EStageType::occurence, FLOOR, seed);
      StageSelectSceneManager::Instance().GoToOccurence();
      driver.Wait(1);
      titles.insert(driver.TextOf("Occurence/Title"));
      const std::string offer = driver.TextOf("Occurence");
      OccurenceSceneManager::Instance().GoToNextStage();
      return offer;
    };
    // Both calls use the same seed, so the order in which they are evaluated does not matter.
    EXPECT_EQ(enter(), enter());
  }
  // Eight seeds together must bring up exactly three different titles, which also shows that the
  // seed has an effect.
  EXPECT_THAT(titles, SizeIs(3));
}

TEST_F(RoomsJourney, ARouletteRunsUntilItIsHeldAndThenTwoStepsMore) {
  EnterEvent(EOccurenceKind::changeNumber);
  driver.DoubleTap("Answers/Yes");
  PickCards({2});
  driver.Wait(5);
  // A reference, not a copy: the roulette changes the card in the deck, and the count below has to
  // see that.
  const FighterData& spun = *Player().deck.cards[2];
  driver.Press(Vec2(0, 0));
  driver.AwaitGone("Speech");
  driver.Release();
  int steps = 0;
  std::vector<int> numbers = spun.numbers;
  driver.AwaitUntil(
      [&] {
        // The exchange stores the current numbers and gives back those of the last poll, so a
        // change from 2 to 3 adds one and an unchanged card adds nothing. Counting comes before
        // the state is checked, so a step seen in the final poll is counted too.
        steps += std::exchange(numbers, spun.numbers) != spun.numbers;
        return Run().ResumeState() == EDungeonResumeState::stageSelect;
      },
      "the map");
  EXPECT_EQ(steps, 2);

  EnterEvent(EOccurenceKind::changeSkills);
  driver.Tap("Answers/Yes");
  PickCards({3});
  driver.Wait(1);
  driver.LongPress(Vec2(0, 0));
  AwaitMap();
  const Deck& saved = SavedRun().playerStatus.deck;
  EXPECT_EQ(saved.cards[2]->numbers, numbers);
  EXPECT_EQ(std::ranges::count_if(saved.cards, &FighterData::IsFullSkillSlots), 1);
}

TEST_F(RoomsJourney, ADeckOfJokersPassesThroughTheNumberEventsUnharmed) {
  // With jokers alone there is no number to change or extend. Both events must therefore reach the
  // map after Yes without asking for a card, and charge nothing.
  for (const CardPtr& each : Player().deck.cards) each->numbers = {JOKER_NUMBER};
  for (const EOccurenceKind kind : {EOccurenceKind::changeNumber, EOccurenceKind::addNumber}) {
    EnterEvent(kind);
    driver.Tap("Answers/Yes");
    AwaitMap();
  }
  EXPECT_EQ(Player().hp, Player().maxHp);
}

TEST_F(RoomsJourney, APriceIsTruncatedPaidOnlyOnYesAndNeverKills) {
  Player().hp = Player().maxHp = 97;
  EnterEvent(EOccurenceKind::addSkill);
  driver.Tap("Answers/No");
  AwaitMap();
  EnterEvent(EOccurenceKind::addNumber, true);
  driver.Tap("Answers/Yes");
  PickCards({9});
  AwaitMap();
  EXPECT_THAT(Player().deck.cards[9]->numbers, SizeIs(2));
  // Covers both visits so far: the price that was declined and the event entered with no damage.
  EXPECT_EQ(Player().hp, 97);

  EnterEvent(EOccurenceKind::addSkill);
  driver.Tap("Answers/Yes");
  PickCards({0});
  AwaitMap();
  EXPECT_EQ(Player().deck.cards[0]->GetNumSkill(), 1);
  // The price on 97 is not a whole number, and its fraction is dropped: 14 is paid and 83 remains.
  EXPECT_EQ(Player().hp, 97 - 14);

  Player().hp = 10;
  EnterEvent(EOccurenceKind::getRelic);
  driver.DoubleTap("Answers/Yes");
  AwaitMap();
  EXPECT_THAT(Player().relics, SizeIs(1));
  // The price would exceed what 10 hp can bear, so it stops at 1. The double tap must still give a
  // single relic.
  EXPECT_EQ(Player().hp, 1);
}

TEST_F(RoomsJourney, OnlyOneChestOpensAndItsGoldIsCreditedOnLeaving) {
  OpenChestWith(true);
  // After the first chest was tapped, all three places are touched again, and the relic count
  // shows that no further chest opened.
  for (const char* name : {"Chest0", "Chest1", "Chest2"}) driver.Tap(Vec2(driver.Find(name).WorldPosition()));
  AwaitMap();
  EXPECT_THAT(Player().relics, SizeIs(1));

  OpenChestWith(false);
  EXPECT_FALSE(driver.IsVisible("Answers/No"));
  EXPECT_EQ(SaveData::Data().Golds().TotalNum(), 0)
      << "a write now would store gold that a replay pays again";
  AwaitMap();
  SavedRun();
  EXPECT_EQ(SaveData::Data().Golds().TotalNum(), 10);
}

TEST_F(RoomsJourney, AChestDescribesItsRelicOnlyBeforeTheShuffle) {
  EnterEvent(EOccurenceKind::relicBox);
  // Before Yes a touch shows what is inside, and the backdrop closes that popup again. After Yes
  // the same kind of touch must show nothing and choose nothing.
  driver.Tap("Chest0");
  driver.Tap("RelicInformationPopUp/Backdrop");
  driver.Tap("Answers/Yes");
  driver.Tap(Vec2(driver.Find("Chest1").WorldPosition()));
  driver.Wait(3);
  EXPECT_FALSE(driver.IsVisible("RelicInformationPopUp"));
  EXPECT_EQ(driver.TextOf("Speech"), "Now then, which chest will it be?");
}

TEST_F(RoomsJourney, ARestRoomHealsOrMergesButNotBoth) {
  const auto enter = [] {
    StandInSampleRoom(EStageType::rest, FLOOR);
    StageSelectSceneManager::Instance().GoToRest();
  };
  Player().maxHp = 1000;
  Player().hp = 150;
  Player().maxCannonHp = 500;
  Player().cannonHPs = {0, 300};
  // Five cards are just enough for Merge, which picks index 4. The merge leaves four, and with
  // those the next rest room no longer offers a synthesis.
  Player().deck.cards.resize(5);
  enter();
  driver.Tap("Choices/Synthesis");
  Merge();
  AwaitMap();
  EXPECT_EQ(Player().hp, 150);

  enter();
  driver.Wait(1);
  EXPECT_FALSE(driver.IsVisible("Choices/Synthesis"));
  driver.DoubleTap("Choices/Heal");
  AwaitMap();
  const LeaderStatus& saved = SavedRun().playerStatus;
  // The heal is worth 400 and is applied once despite the double tap: 150 becomes 550. The cannons
  // gain the same amount up to their maximum, so 0 becomes 400 and 300 stops at 500.
  EXPECT_EQ(saved.hp, 550);
  EXPECT_THAT(saved.cannonHPs, ElementsAre(400, 500));
  EXPECT_THAT(saved.deck.cards, SizeIs(4));
}

}  // namespace
}  // namespace Chainkeep
