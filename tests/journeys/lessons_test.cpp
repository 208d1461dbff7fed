/*
 * Plays the tutorial lessons on the headless game by synthetic touch and checks what they show,
 * what they lock and when they count as finished. Obey turns the overlay's pointer, holes and
 * message into one touch, and ObeyWhileLessonRuns repeats it until the battle screen reports the
 * lesson over; the messages met on the way are kept for comparison. The fixtures differ in where
 * they start: the battle screen alone, an empty data folder, or a room of a sample run. A lesson
 * runs only while its bit is missing from the save record, so tests clear that bit before they set
 * up the battle.
 */
#include "battle/engine/gimmicks/stage_gimmick_info_database.h"
#include "battle/screen/battle_scene_manager.h"
#include "battle/table/meters/chant_field_view.h"
#include "battle/table/play/table_cards_manager.h"
#include "battle/table/table_layout.h"
#include "data/parameters/parameters.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "devtools/sample_battle/sample_battle.h"
#include "devtools/sample_rooms/sample_rooms.h"
#include "dungeon/run/dungeon_manager.h"
#include "framework/core/message_database.h"
#include "journeys/journey_test.h"
#include "platform/graphics/screen.h"

namespace Chainkeep {
namespace {

using enum ETutorial;

// These helpers ask for the current instance on each call, so they stay right after a relaunch; a
// reference kept across Launch() would not. Because this function shares its name with the
// platform's class, that class must be written `class Screen` below.
BattleSceneManager& Screen() { return BattleSceneManager::Instance(); }
Battle& Rules() { return Screen().GetBattle(); }
TableCardsManager& Table() { return Screen().GetParts().table.cards; }
TutorialSceneManager& Overlay() { return TutorialSceneManager::Instance(); }

// Clears only the given bits, and several lessons can be joined with |. With finished bits 111 and
// lessons 010, the mask is ...101 and 101 remains. The change goes through a reference into the
// live record; nothing here writes it to disk.
void Forget(ETutorial lessons) {
  ETutorial& finished = SaveData::Data().TutorialFinished();
  finished = finished & static_cast<ETutorial>(~static_cast<int>(lessons));
}

/// The lessons as a player meets them: a touch goes only where the overlay points, or lets a message go.
class Lessons : public JourneyTest {
 protected:
  /// The message that stands, or "".
  std::string Message() const {
    return driver.IsVisible("Tutorial/Message") ? driver.TextOf("Tutorial/Message/Bubble/Text") : "";
  }
  Rect Hole(int index) const { return driver.Find(fmt::format("Tutorial/Hole{}", index)).WorldRect(); }
  bool HasHole(int index) const { return driver.IsVisible(fmt::format("Tutorial/Hole{}", index)); }

  /// Does what the overlay asks once: follows the pointer, presses what the lone hole shows, or taps a
  /// message away, at once or only after it has stood a while.
  void Obey(bool tapsAtOnce) {
    // The pointer goes before the message: when both stand, the drag is what the lesson waits for,
    // and a tap on the bubble would be the wrong answer.
    if (const auto path = Overlay().PointerPath()) {
      const Vec2 from(path->first), to(path->second);
      // A failed ASSERT leaves only Obey, so callers that loop must look at HasFailure()
      // themselves.
      ASSERT_TRUE(Hole(0).Contains(from)) << "the hole is not on the card that the pointer starts from";
      // The target may lie in the same hole as the card or in a second one, which is looked up
      // only if it is there.
      EXPECT_TRUE(Hole(0).Contains(to) || (HasHole(1) && Hole(1).Contains(to)));
      if (!Message().empty()) {
        // One message can stand through several calls while its drag is made, so it is recorded
        // only when it differs from the last one.
        if (messages.empty() || messages.back() != Message()) messages.push_back(Message());
        const Rect bubble = driver.Find("Tutorial/Message/Bubble").WorldRect();
        EXPECT_FALSE(bubble.Contains(from) || bubble.Contains(to)) << Message();
      }
      if (!Rules().IsRunning()) return driver.Drag(from, to);  // The carry-on deck's card.
      return driver.Drag(SlotAt(from), to);
    }
    // A hole on a card and no pointer: the hole shows the lane once the card is held.
    const bool inBattleLesson = Screen().Lessons().IsRunning() && Rules().IsRunning();
    // Looks for the hand slot whose centre the lone hole covers, passing over empty slots. With a
    // second hole, or outside a running battle lesson, the loop is skipped.
    for (int slot = 0; slot < 3 && inBattleLesson && HasHole(0) && !HasHole(1); ++slot) {
      Node& card = Table().HandSlot(slot);
      if (!Hole(0).Contains(card.WorldRect().Center()) || !Table().Hands().at(slot)) continue;
      // The order matters: the hole moves from the card to the lane only after the press, so its
      // centre is read two frames later. Read earlier, it would give the card's own place, and the
      // drag would lead nowhere.
      driver.Press(card);
      driver.Step(2);
      const Vec2 lane = Hole(0).Center();
      EXPECT_FALSE(Hole(0).Contains(card.WorldRect().Center())) << "the hole stays on the held card";
      driver.MoveTo(lane);
      driver.Step(5);
      return driver.Release();
    }
    const std::string message = Message();
    if (!message.empty()) {
      messages.push_back(message);
      // Runs while the message still stands and before any touch, so a check sees the table just
      // as the player does at that message.
      checks(message);
      // Elsewhere what a hole is on may still be scrolling into place.
      if (inBattleLesson && HasHole(0) && !HasHole(1)) {
        EXPECT_FALSE(driver.Find("Tutorial/Message/Bubble").WorldRect().Overlaps(Hole(0))) << message;
      }
      // The reset message is answered on the reset button itself, and the call returns without
      // waiting for the next message.
      if (message == Tova::GetText("tutorial_reset_fields")) return driver.Tap(Table().ResetDeckButtonArea());
      driver.Wait(tapsAtOnce ? 0.1f : 1.5f);
      // A message that covers its hole too is closed by a tap anywhere.
      driver.Tap(driver.IsVisible("Tutorial/Blocker") ? "Tutorial/Blocker" : "Tutorial/Message/Bubble");
      // A message that a tap does not close asks for a touch on what it shows.
      for (int frame = 0; frame < 18 && Message() == message; ++frame) driver.Step();
      // The bubble's tap gets up to 18 frames to work. Only if the same message still stands is
      // the hole's centre touched, so a message that closes by a tap does not cause a second
      // touch.
      if (HasHole(0) && Message() == message) driver.Tap(Hole(0).Center());
      if (!strict) return;
      // Waiting for the change also keeps the list right: this branch records without comparing,
      // so returning early could enter one message twice.
      return driver.AwaitUntil([&] { return Message() != message; }, "the next step", 4);
    }
    driver.Step();
  }

  // The step limit turns a lesson that never ends into a failure with the screen's tree printed.
  // If no lesson is running at the call, nothing is done, so callers first make sure that one has
  // begun.
  void ObeyWhileLessonRuns(bool tapsAtOnce) {
    for (int step = 0; Screen().Lessons().IsRunning(); ++step) {
      ASSERT_LT(step, 2000) << driver.Tree();
      Obey(tapsAtOnce);
      if (HasFailure()) return;
    }
  }

  // Finds the slot under a point, the lowest index first. It throws when there is none, since a
  // reference has no empty value to return.
  static Node& SlotAt(Vec2 point) {
    for (int slot = 0; slot < 3; ++slot) {
      if (Table().HandSlot(slot).WorldRect().Contains(point)) return Table().HandSlot(slot);
    }
    throw std::runtime_error("the pointer starts from no card");
  }

  /// Every battle lock is open again, as in a battle with no lesson.
  static void ExpectHandedBack() {
    // Covers the lesson flag, the overlay, the mana gauge, the enemy's immortality and the clock.
    // The clock is looked at only while a battle runs, because this is also called after a
    // knockout. The player's own immortality is left out: it outlasts the first battle's lesson.
    EXPECT_FALSE(Screen().Lessons().IsRunning());
    EXPECT_FALSE(Overlay().IsActive());
    EXPECT_FALSE(Overlay().PointerPath());
    EXPECT_TRUE(Rules().Player().Gauge().Accumulates());
    EXPECT_FALSE(Rules().Enemy().IsImmortal());
    if (Rules().IsRunning()) EXPECT_TRUE(Rules().Clock().IsActive());
  }

  // Tests the target's centre only, so a hole that merely touches its edge does not count, while
  // one smaller than the target can.
  bool HasHoleOn(const Node& target) const {
    return Overlay().IsActive() && HasHole(0) && Hole(0).Contains(target.WorldRect().Center());
  }

  /// Whether each message must give way to a tap, or to a touch on what it shows.
  bool strict = true;
  // In the order shown. It belongs to the fixture and not to the game, so it survives a relaunch
  // and must be cleared by a test that counts afresh.
  std::vector<std::string> messages;
  // Called with each message that stands without a pointer; those beside a pointer are recorded in
  // `messages` but not passed here.
  std::function<void(const std::string&)> checks = [](const std::string&) {};
};

/// The first battle, on the battle screen alone.
class FirstBattle : public Lessons, public testing::WithParamInterface<bool> {
 protected:
  // The scene is set before Launch(), which hands the options to the game; the lessons are
  // forgotten after it, in the record of the game that is now running.
  FirstBattle() {
    options.scene = "Battle";
    Launch();
    driver.Step(2);
    Forget(firstBattle | tutorialSynthesis);
  }
  // Sets up a battle with a deck of ten cards and returns while it is still at its start; the
  // caller then drives it.
  static void Play() {
    SampleRun run(MakeSampleDeck(EFighterKind::primeCat, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}),
                  "SampleEasy");
    run.repeats = false;
    SampleRun::Play(std::move(run));
  }
};

TEST_P(FirstBattle, LeadsCardByCardToTheResetAndThenLetsTheEnemyPlay) {
  const auto text = [](const char* key) { return Tova::GetText(key); };
  // Holds references to locals of this test, so it must not be called once the body has ended.
  checks = [&](const std::string& message) {
    const int combo = Rules().Player().Combos().Combo();
    // Ties the texts to the rules: a broken chain must leave a combo of at most 1, while the combo
    // message may come only from 2 upwards.
    if (message == text("tutorial_not_chained_number")) EXPECT_LE(combo, 1) << "the last card broke no chain";
    if (message == text("tutorial_combo")) EXPECT_GE(combo, 2);
    if (message == text("tutorial_number_changed")) {
      EXPECT_TRUE(
          Hole(0).Contains(Screen().GetParts().table.lastNumbers.NumberTextTransform().WorldRect().Center()));
    }
    // By now the stack and all hand slots must be empty and the mana must cover the reset, or the
    // tap that Obey makes next could not be paid for.
    if (message == text("tutorial_reset_fields")) {
      EXPECT_TRUE(Table().Stack().empty());
      EXPECT_TRUE(std::ranges::all_of(Table().Hands(), [](IBattleCard* card) { return !card; }));
      EXPECT_GE(Rules().Player().Gauge().Mana().Value(), Parameters::Instance().resetDeckMana);
    }
  };
  std::vector<int> played;
  // Subscribed before Play(), so that no summon is missed. Only the number of entries is checked
  // below.
  Rules().Player().GetChantField().Summoned().Subscribe(
      game->GetWorld(), [&](const auto& summons) { played.push_back(summons.back().numbers.at(0) + 1); });
  Play();
  EXPECT_FALSE(Rules().Clock().IsActive()) << "the battle starts held";
  EXPECT_TRUE(Rules().Enemy().IsImmortal());

  ObeyWhileLessonRuns(GetParam());
  EXPECT_THAT(messages,
              testing::ElementsAre(text("tutorial_summon"), text("tutorial_card_summon"),
                                   text("tutorial_number_changed"), text("tutorial_not_chained_number"),
                                   text("tutorial_accumulate_mana"), text("tutorial_combo"),
                                   text("tutorial_chained_number"), text("tutorial_discard_cards"),
                                   text("tutorial_reset_fields"), text("tutorial_reset_needs_mana"),
                                   text("tutorial_summon_to_win")));
  // The deck has ten cards and the lesson discards one, which leaves nine summons.
  EXPECT_EQ(played.size(), 9u) << "one card is thrown away";
  ExpectHandedBack();
  EXPECT_TRUE(Rules().Player().IsImmortal()) << "still a learner";
  driver.AwaitUntil([] { return Rules().FighterManager().CountEnemyWithoutCannon() > 0; }, "the first wave");
  // The end of the lesson is not yet the end of the tutorial: the flag is set when the battle
  // ends, and a defeat is enough.
  EXPECT_FALSE(SaveData::Instance().HasTutorialFinished(firstBattle));
  Screen().LoseImmediatelyForDebug(false);
  driver.Await("End/Knockout");
  EXPECT_TRUE(SaveData::Instance().HasTutorialFinished(firstBattle));
}

// The parameter is Obey's `tapsAtOnce`: true waits 0.1 before a tap, false 1.5, so the lesson is
// played by a hasty and by a slow reader.
INSTANTIATE_TEST_SUITE_P(Taps, FirstBattle, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "AtOnce" : "AfterAWhile"; });

// A TEST_F on this fixture has no parameter, so it must not call GetParam(); the tap speed is
// given outright.
TEST_F(FirstBattle, IsWonByBringingDownTheFortressAsItsLastLessonSays) {
  Play();
  ObeyWhileLessonRuns(true);
  // Automatic play starts only after the lesson, which has to be led by touches.
  Screen().SetEnablePlayerAuto(1);
  driver.AwaitUntil([] { return Rules().EndReason().has_value(); }, "the end of the battle", 400);
  EXPECT_EQ(Rules().EndReason(), EBattleEndReason::enemyDead) << "won before the fortress fell";
}

TEST_F(FirstBattle, ALessonCutShortLeavesNothingLocked) {
  Play();
  // Once the pointer shows, the lesson is in the middle of a step, with its locks taken.
  driver.Await("Tutorial/Pointer");
  ASSERT_TRUE(Overlay().IsActive());
  // The battle ends by another hand while the lesson waits for a card.
  Screen().LoseImmediatelyForDebug(false);
  driver.Await("End/Knockout");
  ExpectHandedBack();
  EXPECT_EQ(Rules().Enemy().IsImmortal(), false);

  // A lesson that a new set-up cuts off.
  Forget(firstBattle | tutorialSynthesis);
  // The knockout has marked the first battle as finished, so without the Forget() above this
  // Play() would start no lesson and the wait for the pointer would fail.
  Play();
  driver.Await("Tutorial/Pointer");
  // Marked as finished while its lesson still runs, so the next Play() sets up a battle that has
  // no lesson of its own, and any lock found afterwards was left by the one cut off.
  SaveData::Instance().SetTutorialFinished(firstBattle);
  Play();
  driver.Wait(2);
  ExpectHandedBack();
  EXPECT_TRUE(driver.CanTap("Hand"));
  // Measured over time as well, since a gauge that says it accumulates could still stand still.
  const float mana = Rules().Player().Gauge().Mana().Value();
  driver.Wait(2);
  EXPECT_GT(Rules().Player().Gauge().Mana().Value(), mana);
}

/// A new player, from an empty data folder.
class FirstStart : public Lessons, public testing::WithParamInterface<ELanguage> {
 protected:
  // Reads the parameter in the constructor, so this fixture works with TEST_P only. The language
  // is set before the first launch.
  FirstStart() { options.language = GetParam(); }

  /// From an empty folder through the terms and the tutorial offer to the first dungeon's map, once its
  /// sweep is over (a touch would only cut it short).
  void StartAndAwaitTheFirstRoom() {
    Boot();
    driver.Tap("Agree");
    driver.Tap("CommonDialog/Yes");
    driver.Tap("Home/Go");
    // Room names are the floor, then the lane counted from 0, so this is the middle lane of the
    // first floor.
    driver.Await("Room1-1");
    driver.Wait(6);
  }

  /// One touch, or a moment, of a player who does what the game asks and otherwise plays on: into the next
  /// room, cards onto the lane of the nearest enemy, the first offer, yes to every question but the review.
  void PlayOn() {
    // Here a message may close by itself or stay until something is played, so Obey must return
    // after its touch instead of insisting on a change.
    strict = false;
    if (driver.CanTap("OverlayDialog/No")) return driver.Tap("OverlayDialog/No");  // The review.
    if (driver.CanTap("HelpPage/Close")) {
      try {
        return driver.Tap("HelpPage/Close");
      } catch (const DriverError&) {
        return;  // The lesson that opened it has closed it.
      }
    }
    // Obeys the overlay and returns if that changed anything. If the same message still stands,
    // control falls through to ordinary play, because some messages wait for play and not for a
    // touch; returning here each time could stall the run.
    if (Overlay().IsActive()) {
      const std::string before = Message();
      try {
        if (Overlay().PointerPath() || !before.empty()) {
          Obey(true);
        } else if (HasHole(0)) {
          driver.Wait(0.5f);  // What the hole is on may still be moving.
          if (!HasHole(0)) return;
          return driver.Tap(Hole(0).Center());
        }
      } catch (const DriverError&) {
        return;  // Something came over the message, such as the request for a review.
      }
      if (!Overlay().IsActive() || Message() != before) return;
    }
    // The order is the priority: the first button that takes a tap gets the only touch of this
    // call. Confirming buttons are tried before the card picks further down, so a choice is
    // confirmed as soon as it can be.
    for (const char* button :
         {"FighterLevelUp", "PlayerLevelUp/Close", "DungeonFinish/Receive", "CloseReceived", "Picker/Confirm",
          "Picker/Set0", "Close", "Answers/Yes", "Choices/Heal", "CardSelect/Confirm", "Ask/Yes", "Chest0",
          "Reset", "CommonDialog/Yes", "TreasureBox/Detail/Open"}) {
      if (driver.CanTap(button)) return driver.Tap(button);
    }
    if (driver.IsVisible("Occurence/Speech") && driver.CanTap("Occurence/Scene/Spotlight")) {
      return driver.LongPress(Vec2(0, 0));  // Stops the wheel.
    }
    // Alternates between two cards across calls: picks 0 and 2 take Card0, picks 1 and 3 take
    // Card4.
    if (driver.CanTap("CardSelect/Card4"))
      return driver.Tap(picks++ % 2 == 0 ? "CardSelect/Card0" : "CardSelect/Card4");
    if (const auto* run = DungeonManager::FindInstance();
        run && run->HasRun() && run->ResumeState() == EDungeonResumeState::stageSelect) {
      // An elite's room only when the map leaves no other: the first dungeon's are beyond a new deck.
      for (const bool takesElites : {false, true}) {
        // Floor() + 1 serves both the room's name and the stage's index: on floor 0 the candidates
        // are Room1-0, Room1-1 and Room1-2. The first pass leaves out elites, the second takes
        // whatever is left.
        for (int lane = 0; lane < 3; ++lane) {
          const std::string room = fmt::format("Room{}-{}", run->Floor() + 1, lane);
          const bool isElite = run->StageInfos()[lane][run->Floor() + 1].type == EStageType::elite;
          if ((takesElites || !isElite) && driver.CanTap(room)) return driver.Tap(room);
        }
      }
    }
    // A card is played only with no overlay up and the clock running, so that free play does not
    // interfere with a lesson that holds the battle.
    if (!Overlay().IsActive() && Rules().IsRunning() && Rules().Clock().IsActive() && driver.CanTap("Hand")) {
      // Onto the lane of the enemy nearest to the fortress, or the middle one while none comes.
      const BattleFighter* nearest = Rules().FighterManager().GetNearestOpponentFromLeader(ETeam::player);
      const std::string lane = fmt::format("DroppableArea{}", nearest ? nearest->LineIndex() : 1);
      for (int slot = 0; slot < 3; ++slot) {
        if (Table().Hands().at(slot)) {
          driver.Drag(Table().HandSlot(slot), lane);
          return driver.Wait(0.1f);  // Quick enough for the first dungeon's waves, whatever its decks.
        }
      }
    }
    // Nothing could be touched, so time must pass; otherwise the caller's loop would use up its
    // steps on one frozen moment.
    driver.Wait(0.2f);
  }

  int picks = 0;
  // Texts of the driver's errors for touches that something unexpectedly covered; the long run
  // expects none.
  std::vector<std::string> covered;
};

TEST_P(FirstStart, TheFirstBattleIsLedByTouchesFromTheVeryFirstStart) {
  StartAndAwaitTheFirstRoom();
  driver.Tap("Room1-1");
  driver.AwaitUntil([] { return Screen().Lessons().IsRunning(); }, "the first lesson");
  ObeyWhileLessonRuns(true);
  // As many as the texts listed one by one in the test of the battle screen alone.
  EXPECT_EQ(messages.size(), 11u);
  ExpectHandedBack();
  driver.AwaitUntil([] { return Rules().FighterManager().CountEnemyWithoutCannon() > 0; }, "the first wave");
}

TEST_P(FirstStart, AGameKilledDuringTheFirstBattleCanGoOnAndTeachesItWhole) {
  StartAndAwaitTheFirstRoom();
  driver.Tap("Room1-1");
  driver.AwaitUntil([] { return Screen().Lessons().IsRunning(); }, "the first lesson");
  while (messages.size() < 4) Obey(true);

  // Boot() drops the running game without Quit(), so the new one has only what had already reached
  // the disk.
  Boot();  // Killed, not quit.
  messages.clear();
  // How far the killed game had come is not assumed: each round taps the first of these buttons
  // that is there, until the lesson starts. The room again waits out the map's sweep before its
  // tap.
  for (int step = 0; !Screen().Lessons().IsRunning(); ++step) {
    ASSERT_LT(step, 40) << driver.Tree();
    for (const char* button : {"Agree", "CommonDialog/Yes", "Home/Go", "Room1-1"}) {
      if (driver.CanTap(button)) {
        if (std::string_view(button) == "Room1-1") driver.Wait(6);
        driver.Tap(button);
        break;
      }
    }
    driver.Wait(0.5f);
  }
  ObeyWhileLessonRuns(true);
  EXPECT_EQ(messages.size(), 11u);
  ExpectHandedBack();
}

TEST_P(FirstStart, FromAnEmptyFolderToTheSecondRun) {
  StartAndAwaitTheFirstRoom();
  // HasRun() alone would hold in the first run already; the finished lesson on the carry-on deck
  // is what tells the second run apart.
  const auto secondRunBegun = [] {
    const DungeonManager* run = DungeonManager::FindInstance();
    return SaveData::Instance().HasTutorialFinished(tutorialEditCarryOnDeck) && run && run->HasRun();
  };
  for (int step = 0; !secondRunBegun(); ++step) {
    ASSERT_LT(step, 6000) << driver.Tree();
    // Taken before the move, to judge an error after it: a failed touch is excused only if a
    // battle was running then and no longer is.
    const bool wasFighting = Rules().IsRunning();
    try {
      PlayOn();
    } catch (const DriverError& error) {
      // Something came over what was to be touched; but a battle that ends under a touch rightly puts its
      // end over the table.
      if (!wasFighting || Rules().IsRunning()) covered.emplace_back(error.what());
    }
    if (HasFailure()) return;
  }
  EXPECT_TRUE(SaveData::Instance().HasTutorialFinished(firstBattle | tutorialFighters | battleRelic |
                                                       cardLevelUp1 | cardLevelUp2 | playerLevelUp));
  EXPECT_EQ(SaveData::Data().OpeningCardBoxCount(), 2);
  EXPECT_EQ(SaveData::Data().PlayerLevel(), 2);
  EXPECT_EQ(SaveData::Data().FirstDecks()[0].cards[0], EFighterKind::archer1);
  // The second run has only just begun, with no room entered yet.
  EXPECT_EQ(DungeonManager::Instance().Floor(), 0);
  EXPECT_THAT(covered, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstStart, testing::Values(ELanguage::english, ELanguage::japanese),
                         [](const auto& info) {
                           return info.param == ELanguage::english ? "English" : "Japanese";
                         });

/// The lessons of a dungeon run's rooms.
class RoomLessons : public Lessons {
 protected:
  // The options come first, because BootPastTutorials() launches the game, and the sample run
  // needs that game up. All tutorials count as finished afterwards, so each test must Forget() the
  // lesson it wants before Fight().
  RoomLessons() {
    options.prepare = [](Scenes&) { Service<BootPlan>().enterHome = {}; };
    BootPastTutorials([](SaveMainData& record) { record.AchievedDungeon() = 0; });
    StartSampleRun();
  }
  static DungeonManager& Run() { return DungeonManager::Instance(); }
  /// Enters a battle on that floor, and lets it begin.
  void Fight(int floor, std::string gimmicks = "none") {
    StandInSampleRoom(EStageType::normal, floor);
    // A copy: the gimmick is set for this entry only, and the run keeps its own stage as it was.
    StageInfo stage = Run().CurrStage();
    stage.gimmickName = std::move(gimmicks);
    Screen().Enter(stage);
    driver.AwaitUntil([] { return Rules().IsRunning(); }, "the battle");
  }
};

TEST_F(RoomLessons, TheUnitKindsArePlayedOnTheirLanesAndTheRoomIsThenFoughtAfresh) {
  Forget(tutorialFighters);
  std::vector<EFighterKind> kinds;
  Rules().Player().GetChantField().Summoned().Subscribe(game->GetWorld(), [&](const auto& summons) {
    kinds.push_back(summons.back().fighterSummoned->Kind());
  });
  const auto lane = [](int index) -> Node& {
    return *Screen().GetParts().table.droppableArea.Find(fmt::format("DroppableArea{}", index));
  };
  int begun = 0;
  // Counts how often a battle begins. Fight() must bring it to 1, and the fresh battle after the
  // lesson to 2.
  Screen().ObserveBattleBegun().Subscribe(game->GetWorld(), [&begun] { ++begun; });
  Fight(FIGHTER_TUTORIAL_FLOOR);
  ASSERT_EQ(begun, 1);
  // The lane that is open for each of the five cards. The other of lanes 1 and 2 is tried first
  // and must refuse: for open 1 the card goes to 2, for open 2 to 1.
  for (const int open : {1, 2, 1, 1, 2}) {
    const size_t before = kinds.size();
    driver.AwaitUntil([&] { return HasHoleOn(Table().HandSlot(0)); }, "a hole on the first card");
    driver.Drag(Table().HandSlot(0), lane(open == 1 ? 2 : 1).WorldRect().Center());
    driver.Wait(0.5f);
    EXPECT_EQ(kinds.size(), before) << "a closed lane took the card";
    driver.Press(Table().HandSlot(0));
    driver.MoveTo(lane(open).WorldRect().Center());
    EXPECT_TRUE(HasHoleOn(lane(open))) << "the hole follows the drag";
    driver.Release();
    driver.AwaitUntil([&] { return kinds.size() > before; }, "the summon");
  }
  using enum EFighterKind;
  // One kind for each entry of the lane list, in the same order: the heavy warrior on lane 1, the
  // horse on 2, the archer and the mage on 1, the spear on 2.
  EXPECT_THAT(kinds, testing::ElementsAre(heavyWarrior0, horse0, archer0, mage0, spear0));

  driver.AwaitUntil([] { return !Screen().Lessons().IsRunning(); }, "the lesson's end", 10);
  // Unlike the first battle's, this flag is set when the lesson ends, not when the battle does.
  EXPECT_TRUE(SaveData::Instance().HasTutorialFinished(tutorialFighters));
  driver.AwaitUntil([&begun] { return begun == 2; }, "the battle afresh", 3);
  EXPECT_EQ(Rules().FighterManager().CountEnemyWithoutCannon(), 0);
  ExpectHandedBack();
  EXPECT_TRUE(driver.CanTap("Hand"));
}

TEST_F(RoomLessons, TheWallsAreShownPairByPairForAboutTenSeconds) {
  Forget(tutorialWall);
  Fight(1, std::string(StageGimmickInfoDatabase::WALL_TUTORIAL));
  // Real time, because the lesson holds the battle's clock, as is checked below.
  const double start = Time::Real();
  driver.Await("Tutorial/Message");
  std::vector<Vec2> walls;
  for (const auto& fighter : Rules().FighterManager().Fighters()) {
    if (fighter->Kind() == EFighterKind::wall0) {
      // Converts from battle position to canvas to the layer's world space, the one that the
      // holes' rectangles are in.
      walls.emplace_back(
          Screen().GetParts().layer.ToWorld({Screen().WorldToPosOnCanvas(fighter->Position()), 0}));
    }
  }
  // An ASSERT, since the pairs below index up to walls[3]: pair 0 is walls 0 and 1, pair 1 is
  // walls 2 and 3.
  ASSERT_EQ(walls.size(), 4u);
  const Rect bubble = driver.Find("Tutorial/Message/Bubble").WorldRect();
  for (int pair = 0; pair < 2; ++pair) {
    const size_t first = 2 * static_cast<size_t>(pair);
    EXPECT_TRUE(Hole(pair).Contains(walls[first]) && Hole(pair).Contains(walls[first + 1]))
        << "pair " << pair;
    EXPECT_FALSE(bubble.Overlaps(Hole(pair))) << "the message covers pair " << pair;
    EXPECT_FALSE(driver.Find("Tutorial/Message/Instructor").WorldRect().Overlaps(Hole(pair)))
        << "the instructor covers pair " << pair;
  }
  EXPECT_FALSE(Rules().Clock().IsActive());
  driver.AwaitUntil([] { return !Screen().Lessons().IsRunning(); }, "the lesson's end", 12);
  EXPECT_NEAR(Time::Real() - start, 9, 1);
  EXPECT_TRUE(SaveData::Instance().HasTutorialFinished(tutorialWall));
  ExpectHandedBack();

  // A retried room teaches it no more.
  Fight(1, std::string(StageGimmickInfoDatabase::WALL_TUTORIAL));
  driver.Wait(2);
  EXPECT_FALSE(Overlay().IsActive());
}

TEST_F(RoomLessons, AGimmickLessonsMessagesStayOnScreenAndOffTheGimmick) {
  for (const auto& [gimmicks, lesson] :
       {std::pair(StageGimmickInfoDatabase::MANA_POD_TUTORIAL, tutorialManaPod),
        std::pair(StageGimmickInfoDatabase::CARDBOARD_TUTORIAL, tutorialCardboard)}) {
    SCOPED_TRACE(gimmicks);
    Forget(lesson);
    Fight(1, std::string(gimmicks));
    std::string last;
    for (int message = 0; message < 2; ++message) {
      // Comparing with the last text keeps the second round from reading the first message again
      // while it is still closing.
      driver.AwaitUntil([&] { return !Message().empty() && Message() != last; }, "the next message", 4);
      last = Message();
      driver.Wait(0.5f);
      const Vec2 canvas = Service<class Screen>().CanvasSize();
      // The canvas has its origin in the middle: 1000 wide runs from -500 to 500. The far corner
      // is tested one unit further in, so a bubble flush with the edge still counts as on screen.
      const Rect screen{canvas * -0.5f, canvas};
      const Rect bubble = driver.Find("Tutorial/Message/Bubble").WorldRect();
      EXPECT_FALSE(bubble.Overlaps(Hole(0))) << last;
      EXPECT_FALSE(driver.Find("Tutorial/Message/Instructor").WorldRect().Overlaps(Hole(0))) << last;
      EXPECT_TRUE(screen.Contains(bubble.min) && screen.Contains(bubble.Max() - 1.0f)) << last;
      for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(bubble.Overlaps(Table().HandSlot(slot).WorldRect())) << last << " hides the hand";
      }
      driver.Tap("Tutorial/Message/Bubble");
    }
    driver.AwaitUntil([] { return !Screen().Lessons().IsRunning(); }, "the lesson's end", 3);
    EXPECT_TRUE(SaveData::Instance().HasTutorialFinished(lesson));
    driver.Wait(1);  // The overlay fades out.
  }
}

TEST_F(RoomLessons, TheFirstRelicMessageWaitsForATapAndItsFightersHitSoftly) {
  Forget(battleRelic);
  Fight(BATTLE_RELIC_TUTORIAL_FLOOR);
  driver.Await("Tutorial/Message");
  EXPECT_TRUE(Hole(0).Contains(Screen().GetParts().relicArea.WorldRect().Center()));
  const CardPtr card = Table().Hands().at(0)->Data();
  BattleLeader& player = Rules().Player();
  // Summoned directly, without a touch, while the lesson runs; the same call is repeated after it,
  // so the two fighters differ only in when they came.
  player.GetChantField().Summon(card, {0}, 1, player.SummonPos(1));
  // Long enough to show that the first message does not close by itself.
  driver.Wait(6);
  const std::string first = Message();
  EXPECT_FALSE(first.empty()) << "no tap yet";
  driver.Tap("Tutorial/Message/Bubble");
  driver.AwaitUntil([&] { return Message() != first && !Message().empty(); }, "the second message");
  driver.Tap("Tutorial/Message/Bubble");
  driver.Wait(1);
  // The second message is the reverse of the first: a tap leaves it standing, and it goes by
  // itself soon after.
  EXPECT_FALSE(Message().empty()) << "the second cannot be tapped away";
  driver.AwaitUntil([] { return !Screen().Lessons().IsRunning(); }, "the lesson's end", 3);
  ExpectHandedBack();
  player.GetChantField().Summon(card, {0}, 1, player.SummonPos(1));
  driver.Step();

  std::vector<float> offences;
  for (const auto& fighter : Rules().FighterManager().Fighters()) {
    if (fighter->GetTeam() == ETeam::player && !fighter->IsCannon())
      offences.push_back(fighter->GetOffence());
  }
  // Both summons must still be there, cannons left out, or the comparison would mean nothing. The
  // one from the lesson is expected first, with a tenth of the other's offence, such as 20 against
  // 200.
  ASSERT_EQ(offences.size(), 2u);
  EXPECT_FLOAT_EQ(offences[0] * 10, offences[1]);
  EXPECT_FALSE(SaveData::Instance().HasTutorialFinished(battleRelic));
  // As with the first battle, the flag waits for the end of the battle, and losing is enough.
  Screen().LoseImmediatelyForDebug(false);
  driver.Await("End/Knockout");
  EXPECT_TRUE(SaveData::Instance().HasTutorialFinished(battleRelic));
}

}  // namespace
}  // namespace Chainkeep
