/*
 * Plays whole runs from the home screen over the map and its rooms to the end screen, and checks
 * what the player holds, what is paid out and where a killed game comes back. The fixture's
 * helpers build on one another: one chooses a room, another decides its battle, others take the
 * rewards and wait for the map, and a climb repeats this floor by floor. Most battles are ended by
 * a debug call once they are running, with the offered rewards fixed first. Resuming restarts the
 * game in the middle of a run, so values to compare are copied beforehand.
 */
#include "battle/screen/battle_scene_manager.h"
#include "data/parameters/parameters.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "devtools/sample_rooms/sample_rooms.h"
#include "dungeon/events/occurence_rules.h"
#include "dungeon/events/occurence_treasure_chest.h"
#include "dungeon/finish/deck_stack_view.h"
#include "dungeon/map/map_plan.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/milestones/dungeon_achivement_database.h"
#include "dungeon/run/dungeon_manager.h"
#include "framework/layers/layer_manager.h"
#include "framework/sound/sound_manager.h"
#include "journeys/journey_test.h"
#include "platform/storage/record_json.h"
#include "services/house_ads/house_ad_service.h"

namespace Chainkeep {
namespace {

using testing::Contains;
using testing::SizeIs;
using enum EBattleRewardKind;

/// Runs through the first dungeon by touches. Battles are decided by fiat unless a test plays them out.
class RunJourney : public JourneyTest {
 protected:
  // These helpers look up the live objects at each call, so a test can go on using them after a
  // restart.
  static DungeonManager& Run() { return DungeonManager::Instance(); }
  static SaveMainData& Record() { return SaveData::Data(); }
  static Battle& Rules() { return BattleSceneManager::Instance().GetBattle(); }
  static std::vector<std::string> Layers() { return Tova::LayerManager::Instance().ActiveNames(); }
  static std::vector<CardPtr>& Cards() { return Run().PlayerStatus().deck.cards; }
  // Cards and relics together, so a picked card or relic adds one whichever of them it was.
  static size_t Belongings() { return Cards().size() + Run().PlayerStatus().relics.size(); }

  /// All that rooms can change of the player.
  static std::string Player() {
    const LeaderStatus& player = Run().PlayerStatus();
    return fmt::format("{} hp, {} relics, {}", player.hp, player.relics.size(), ToJson(player.deck));
  }

  // Clears just the given bits and keeps the other lessons finished: 0b111 without 0b010 leaves
  // 0b101. The complement is taken on the integer value and cast back to the enum.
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

  // On floor 0 the map opens with a sweep, which a touch cuts short so that the first rooms can be
  // tapped. Higher up there is none, and the extra touch is left out.
  void AwaitMap() {
    driver.Await("StageSelect/Deck");
    driver.Wait(1);
    if (Run().Floor() > 0) return;
    driver.Tap(Vec2(340, 0));
    driver.Wait(0.6f);
    EXPECT_TRUE(driver.CanTap("Room1-1")) << "a touch cuts the sweep short";
  }

  // Rooms are named by floor and lane, and the next floor is one above the current one: from floor
  // 0, lane 1 is Room1-1.
  void Choose(int lane) { driver.Tap(fmt::format("Room{}-{}", Run().Floor() + 1, lane)); }

  /// The moment of the tap decides the event, so the clock is put on to one that draws this kind.
  void ChooseEvent(int lane, EOccurenceKind kind) {
    // The subscription must be in place before the room is tapped, and Take(1) limits it to this
    // one exit from the map. It moves the clock on a millisecond at a time until a generator
    // seeded with that time draws the wanted kind, so the kind must be one that can be drawn, or
    // the loop never ends.
    StageSelectSceneManager& map = StageSelectSceneManager::Instance();
    map.ObserveStageSelectExited().Take(1).Subscribe(map, [kind] {
      for (Device& device = Service<Device>();; device.SkipTime(std::chrono::milliseconds(1))) {
        Random random(static_cast<int>(device.Monotonic().count()));
        if (DrawOccurenceKind(random) == kind) return;
      }
    });
    Choose(lane);
  }

  // Also fixes the coming offer, with a card in set 0 and a relic in set 1, while the battle is
  // still undecided.
  void AwaitBattle() {
    driver.AwaitUntil([] { return Rules().IsRunning(); }, "the battle");
    OfferOnly(card, relic);
  }

  // The debug call takes whether to lose, hence the negation.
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

  // Rooms differ in their number of picks, so it goes on while the run still counts as being in
  // battle. Sets alternate: three picks take a card, a relic and a card.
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

  /// Wins a room whose first set offers a synthesis, and its second a change of numbers.
  void WinDeckCraft(int lane) {
    // AwaitBattle fixes an offer of its own, so the one wanted here has to be set after it and
    // before the win.
    Choose(lane);
    AwaitBattle();
    OfferOnly(synthesis, changeNumber);
    BattleSceneManager::Instance().LoseImmediatelyForDebug(false);
  }

  void Merge() {
    PickCards({0, 1});
    Answer("CardSelect/Confirm");
  }

  // Returns with the wheel still turning, so that a test can look at the run or restart the game
  // in mid-spin.
  void StartRoulette() {
    Answer("Answers/Yes");
    PickCards({2});
    driver.Wait(1.5f);
  }

  void StopRoulette() {
    driver.LongPress(Vec2(0, 0));
    AwaitMap();
  }

  // Taps the first chest that holds no relic, which is one with gold.
  void OpenGoldChest() {
    Answer("Answers/Yes");
    driver.Expect("Speech", "Now then, which chest will it be?");
    for (const char* chest : {"Chest0", "Chest1", "Chest2"}) {
      if (driver.Find(chest).Require<OccurenceTreasureChest>().RelicKind() == ERelicKind::none)
        return driver.Tap(chest);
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

  /// Kills the game and goes on with the saved run, which must come back on that layer alone, with
  /// `control` in reach.
  void ResumeOn(const std::string& layer, const std::string& control) {
    // Yes accepts the offer to go on with the saved run. The layers are compared after the control
    // can be tapped, when the change of screens is over.
    Boot();
    driver.Tap("OverlayDialog/Yes");
    driver.AwaitUntil([&] { return driver.CanTap(control); }, control);
    driver.Wait(0.5f);
    EXPECT_THAT(Layers(), testing::UnorderedElementsAre("OverlayDungeonUI", layer));
  }

  void ResumeOnMap() {
    // Taken before the restart, as afterwards the live run is the one loaded from the save.
    const std::string before = Player();
    const int floor = Run().Floor();
    ResumeOn("StageSelect", "StageSelect/Deck");
    AwaitMap();
    EXPECT_EQ(Run().Floor(), floor);
    EXPECT_EQ(Player(), before);
  }

  /// After a write from within the room, such as a quest makes.
  void ResumeInRoom(const std::string& layer, const std::string& control) {
    // Writes the whole record while the room is unfinished, so the save would carry half-done
    // changes if the room had already put them there.
    SaveData::SaveMain();
    ResumeOn(layer, control);
  }

  void ExpectHome() {
    EXPECT_THAT(Layers(), SizeIs(2));
    EXPECT_TRUE(driver.CanTap("World/Go"));
  }
};

TEST_F(RunJourney, GoesFromHomeThroughEveryKindOfRoomAndRewardToTheBossAndBack) {
  BootPastTutorials([](SaveMainData& record) { record.DungeonStartBonus() = 1; });
  Start();
  // One relic comes from the start bonus and one from the first pick.
  EXPECT_THAT(Run().PlayerStatus().relics, SizeIs(2));
  driver.Expect("TopBar", "1F Windmill Meadow");
  driver.Tap("Room2-0");
  EXPECT_EQ(Run().Floor(), 0) << "a room further up cannot be chosen";

  Choose(1);
  AwaitBattle();
  // This battle is played out by the automatic player, hence the long wait for the picker. The
  // later ones are decided by the debug call.
  BattleSceneManager::Instance().SetEnablePlayerAuto(1);
  driver.Await("Picker/Set1", 180);
  TakeRewards();
  driver.Tap("StageSelect/Deck");
  driver.Wait(1);
  EXPECT_THAT(Layers(), Contains("DeckInfo"));
  driver.Back();
  EXPECT_THAT(Cards(), SizeIs(11));
  EXPECT_THAT(Run().PlayerStatus().relics, SizeIs(3));

  WinDeckCraft(2);
  const std::string unshifted = Player();
  // The change of numbers is picked before the merge, so its effect can be seen on its own while
  // the deck still has its size.
  Pick(1);
  PickCards({5});
  driver.Expect("Picker/Pick", "Choose a Reward  2/2", 10);
  EXPECT_NE(Player(), unshifted);
  Pick(0);
  Merge();
  AwaitMap();
  EXPECT_THAT(Cards(), SizeIs(10));

  Climb({2, 2});
  driver.Tap("Room5-0");
  EXPECT_EQ(Run().Floor(), 4) << "this room does not lead there";
  const size_t beforeElite = Belongings();
  Climb({2});
  // An elite room gives three picks, and with card and relic on offer each one adds to the
  // belongings.
  EXPECT_EQ(Belongings(), beforeElite + 3);
  Climb({1});

  const std::string unspun = Player();
  ChooseEvent(1, EOccurenceKind::changeNumber);
  StartRoulette();
  EXPECT_FALSE(driver.IsVisible("BackToHome"));
  StopRoulette();
  // The result of the spin must still be there once the map is back.
  EXPECT_NE(Player(), unspun);

  const int beforeChest = Record().Golds().TotalNum();
  ChooseEvent(2, EOccurenceKind::relicBox);
  OpenGoldChest();
  AwaitMap();
  EXPECT_EQ(Record().Golds().TotalNum(), beforeChest + REWARD_CHEST_COIN);

  Choose(1);
  Answer("Choices/Heal");
  AwaitMap();
  Climb({1});

  const int before = Record().Golds().TotalNum();
  // Counted before the boss is fought, because the payout below depends on the size of the deck.
  const auto cards = static_cast<int>(Cards().size());
  Fight(1);
  driver.Await("DungeonFinish/Receive");
  // The cast drops the fraction of the scaled part before the cards are added. With a scale of
  // 1.25, for instance, 14 gives 17.5, so 17, and a deck of 12 cards makes it 29.
  const int golds = static_cast<int>(Parameters::Instance().dungeonRewardScales[0] * (11 + 1 + 2)) + cards;
  driver.Expect("DungeonFinish/Golds", fmt::format("x{}", golds));
  Collect();
  EXPECT_EQ(Record().Golds().TotalNum(), before + golds);
  EXPECT_EQ(Record().CurrDungeon(), 1);
  driver.Tap("OverlayDialog/No");  // To the request for a review.
  driver.Wait(1);
  ExpectHome();
}

TEST_F(RunJourney, LosesIsResurrectedOnceAndGivesUp) {
  BootPastTutorials([](SaveMainData& record) { record.Golds().AddFree(2500); });
  Start();
  Climb({1, 2});
  Fight(2, false);
  Answer("OverlayDialog/Pay");
  AwaitMap();
  // Restarting right after the resurrection shows that both the payment and the revived run were
  // saved.
  ResumeOnMap();
  // The resurrection costs 1000 of the 2500 golds, and the restart must not charge it again.
  EXPECT_EQ(Record().Golds().TotalNum(), 1500);
  EXPECT_EQ(Run().DungeonRetryCount(), 0);
  driver.Expect("StageSelect/FortressHp", "1200");
  driver.Expect("TopBar/Floor", "3F");
  GiveUp();
  driver.Expect("ReachedFloor", "Reached the 2nd floor");  // The map's 2F, won before the loss.
  Collect();
  ExpectHome();
}

TEST_F(RunJourney, EndsWhenTheResurrectionLapsesAndIsPaidTwiceForAVideo) {
  BootPastTutorials();
  Start();
  Climb({1, 0});
  Fight(0, false);
  // Nobody answers this offer. The end screen has to follow by itself once the time for it has run
  // out.
  driver.Await("OverlayDialog/Pay");
  driver.Await("DungeonFinish/Receive");
  driver.Expect("ReachedFloor", "Reached the 3rd floor");  // Lost in the map's 3F.
  // The end screen already finds the first payment in the record. The run began with no golds or
  // tickets, so being paid again for the video doubles both totals.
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
  // Starts the run directly, without the tap on the home screen. Resuming twice in a row shows
  // that coming back to the first reward does not use it up.
  Run().ResetParams(0);
  ResumeOn("SelectFirstReward", "SelectFirstReward/Set1");
  ResumeOn("SelectFirstReward", "SelectFirstReward/Set1");
  PickFirstRelic();
  ResumeOnMap();
  EXPECT_THAT(Run().PlayerStatus().relics, SizeIs(1));
  const size_t belongings = Belongings();

  Choose(1);
  AwaitBattle();
  // A value that differs from full health, so that the resumed battle and later the rest room can
  // be told apart from a fresh start.
  Rules().Player().Status().hp = 700;
  driver.Step(2);
  game->Quit();
  ResumeOn("Battle", "Hand");
  AwaitBattle();
  driver.Expect("PlayerHp", "700");

  BattleSceneManager::Instance().LoseImmediatelyForDebug(false);
  driver.Await("Picker/Set1");
  const std::string firstOffer = driver.TextOf("Picker/Set1");
  Pick(0);
  // One of the two picks has been made. Coming back in the battle must drop it, and winning again
  // must make the same first offer, so that a restart neither grants a reward twice nor changes
  // it.
  ResumeInRoom("Battle", "Hand");
  AwaitBattle();
  EXPECT_EQ(Belongings(), belongings);
  BattleSceneManager::Instance().LoseImmediatelyForDebug(false);
  driver.Expect("Picker/Set1", firstOffer, 30);
  TakeRewards();
  ResumeOnMap();
  EXPECT_EQ(Belongings(), belongings + 2);

  Climb({0, 0, 0});
  const std::string beforeRoulette = Player();
  ChooseEvent(0, EOccurenceKind::changeSkills);
  StartRoulette();
  // The spinning wheel already changes the deck, which is why the restart below has to bring back
  // the deck from before the event.
  EXPECT_NE(Player(), beforeRoulette);
  const std::string host = driver.TextOf("Occurence/Title");
  ResumeInRoom("Occurence", "Answers/Yes");
  EXPECT_EQ(driver.TextOf("Occurence/Title"), host);
  EXPECT_EQ(Player(), beforeRoulette);
  StartRoulette();
  StopRoulette();
  ResumeOnMap();
  EXPECT_NE(Player(), beforeRoulette);

  Climb({1});
  const int beforeChest = Record().Golds().TotalNum();
  ChooseEvent(1, EOccurenceKind::relicBox);
  // The chest is opened, then the room is replayed and a chest is opened again. Its golds may be
  // counted just once.
  OpenGoldChest();
  ResumeInRoom("Occurence", "Answers/Yes");
  OpenGoldChest();
  AwaitMap();
  ResumeOnMap();
  EXPECT_EQ(Record().Golds().TotalNum(), beforeChest + REWARD_CHEST_COIN);

  const size_t beforeRest = Cards().size();
  Choose(0);
  Answer("Choices/Heal");
  ResumeInRoom("Rest", "Choices/Heal");
  // The heal chosen before the restart was not kept, so the choice is open again and a merge can
  // be made instead.
  driver.Expect("Rest/FortressHp", "700");
  driver.Tap("Choices/Synthesis");
  Merge();
  AwaitMap();
  EXPECT_THAT(Cards(), SizeIs(beforeRest - 1));

  GiveUp();
  // Read straight after giving up, without touching the receive button: the payment is already in
  // the record, and the restart must neither lose nor repeat it.
  const int golds = Record().Golds().TotalNum(), tickets = Record().NumTreasureTickets();
  EXPECT_GT(tickets, 0);
  driver.Wait(1);
  EXPECT_EQ(Tova::SoundManager::Instance().GetBgmHandle().volume, 1) << "the home music never stopped";
  Boot();
  driver.Wait(1);
  ExpectHome();
  EXPECT_EQ(Record().Golds().TotalNum(), golds);
  EXPECT_EQ(Record().NumTreasureTickets(), tickets);
}

TEST_F(RunJourney, ALostBattleIsStillLostAndPaidHoweverOftenTheGameIsQuit) {
  BootPastTutorials();
  Start();
  Fight(1, false);
  // Each round quits on the defeat screen and accepts the saved run, which must lead to the same
  // defeat again and not to a new try at the battle.
  for (int quits = 0; quits < 2; ++quits) {
    driver.Await("End/Defeat");
    QuitAndReboot();
    driver.Tap("OverlayDialog/Yes");
  }
  Collect();
  EXPECT_GT(Record().NumTreasureTickets(), 0);
}

TEST_F(RunJourney, TheEndScreensPileFliesOffToItsLastCard) {
  BootPastTutorials();
  Start();
  GiveUp();
  driver.Await("DungeonFinish/Receive");
  auto& pile = *driver.Find("DungeonFinish").GetInChildren<DeckStackView>();
  // Counts the pile's views that have a width, so a card shrunk to nothing counts as gone though
  // its node remains.
  const auto countShown = [&pile] {
    return std::ranges::count_if(pile.GetNode().Children(),
                                 [](const Node& view) { return view.LocalScale().x > 0; });
  };
  // The flight runs as a spawned task, so four cards still show right after the start and none
  // once it has had 2.2 seconds.
  Spawn(pile, pile.Test());
  EXPECT_EQ(countShown(), 4);
  driver.Wait(2.2f);
  EXPECT_EQ(countShown(), 0);
}

TEST_F(RunJourney, ATallWindowShowsMoreFloorsAheadOnTheMap) {
  BootPastTutorials();
  // The window is resized before the run starts, so the map is laid out for the tall shape from
  // the beginning.
  Service<Chainkeep::Screen>().Resize(Pixels(540, 1260));
  driver.Step();
  Start();
  // As high above the window's foot as in the canvas's own shape, where the start stands in the middle.
  const float foot = Service<Chainkeep::Screen>().CanvasSize().y * -0.5f;
  // Half the reference height is where the start stands, and the first floor is one pitch above
  // it. The room must lie there to within one unit.
  const float expected = Chainkeep::Screen::REFERENCE_SIZE.y / 2 + MapPlan::PITCH;
  EXPECT_NEAR(driver.Find("Room1-1").WorldRect().Center().y - foot, expected, 1);
}

TEST_F(RunJourney, ADeclinedRunIsDropped) {
  BootPastTutorials();
  Start();
  Boot();
  driver.Tap("OverlayDialog/No");
  // After the refusal a second start must go home without asking about the run again.
  Boot();
  driver.Wait(1);
  ExpectHome();
}

TEST_F(RunJourney, TheLessonsTicketsAreGivenOnlyOnce) {
  BootPastTutorials(
      [](SaveMainData& record) { Forget(record, ETutorial::tutorialCardBoxTicket1 | ETutorial::reserved5); });
  // A game that ended between the first dungeon and its lesson back home has it at the next start; killed
  // once the gift is given and before the box is opened, it has it again.
  for (int start = 0; start < 2; ++start) {
    driver.AwaitUntil([] { return TutorialSceneManager::Instance().IsActive(); }, "the lesson");
    for (int message = 0; message < 2; ++message) driver.Tap(Vec2(0, 500));
    // The lesson is still open after two messages, so the restart interrupts it after the gift and
    // before its end.
    EXPECT_TRUE(TutorialSceneManager::Instance().IsActive());
    Boot();
    // The second time round the gift must not be added to the first, so the total stays at one
    // bonus.
    EXPECT_EQ(Record().NumTreasureTickets(), NUM_TUTORIAL_TICKET_BONUS);
  }
}

TEST_F(RunJourney, TheCarryOnCardsCanBeWatchedOrSkipped) {
  BootPastTutorials([](SaveMainData& record) { record.FirstDecks()[0].cards[0] = EFighterKind::horse0; });
  // A card in the first deck makes the run open with the carry-on cards. Four seconds in, the
  // first reward shows only if they were skipped. Otherwise PickFirstRelic waits for them to end.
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
  // With dungeon 0 achieved, the first step leads to dungeon 1, which is open, and the second to
  // dungeon 2, which is not.
  for (const bool isOpen : {true, false}) {
    driver.Tap("DungeonSelect/Next");
    EXPECT_EQ(driver.CanTap("DungeonSelect/Confirm"), isOpen);
  }
  driver.Tap("DungeonSelect/Previous");
  driver.Tap("DungeonSelect/Confirm");
  EXPECT_EQ(Record().CurrDungeon(), 1);

  driver.Tap("World/Milestones");
  driver.Wait(1);
  // The place is noted before the first tap, so the second one touches the same spot whatever the
  // screen then shows there. The total must still be a single milestone's golds.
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
  // A touch on the message must not finish the lesson. That happens when the popup it explains is
  // closed.
  EXPECT_FALSE(SaveData::Instance().HasTutorialFinished(ETutorial::tutorialUnlockSoul));
  driver.Tap("DungeonInformation/Close");
  driver.Wait(1);
  EXPECT_TRUE(SaveData::Instance().HasTutorialFinished(ETutorial::tutorialUnlockSoul));
  ExpectHome();
}

TEST_F(RunJourney, GoesOnToItsEndOnAFullDisk) {
  BootPastTutorials();
  const ExpectedError error("No space left");
  // The disk is exchanged after the boot, so the game starts normally and the first write to fail
  // is the one requested next.
  Service<SaveFileStore>().Open(std::make_shared<FullDisk>());
  SaveData::RequestSaveMain();
  driver.Await("CommonDialog/Close");  // The player is told once.
  driver.Tap("CommonDialog/Close");
  driver.Wait(1);
  Start();
  Climb({1});
  GiveUp();
  Collect();
  ExpectHome();
  // The run goes on asking for saves, yet the error is reported once. The request stays pending,
  // because no write has succeeded.
  EXPECT_EQ(error.Count(), 1);
  EXPECT_TRUE(SaveData::IsRequestSaveMain());
}

}  // namespace
}  // namespace Chainkeep
