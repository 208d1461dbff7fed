#include <set>

#include "battle/screen/battle_scene_manager.h"
#include "data/dialogs/common_dialog_manager.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "dungeon/run/dungeon_manager.h"
#include "home/mode_bar/mode_select_overlay_scene_manager.h"
#include "journeys/journey_test.h"
#include "platform/storage/enum_name.h"

namespace Chainkeep {
namespace {

/// A new player, from an empty data folder through the tutorial dungeon and the lessons at home to the start
/// of the second run. While a lesson is up the player touches only what it points at; otherwise what a new
/// player would. Battles are decided by fiat. In both languages, since the lessons' layout follows their
/// texts.
class FirstHour : public JourneyTest, public testing::WithParamInterface<ELanguage> {
 protected:
  FirstHour() { options.language = GetParam(); }

  static DungeonManager& Run() { return DungeonManager::Instance(); }
  static bool Learnt(ETutorial lesson) { return SaveData::Instance().HasTutorialFinished(lesson); }

  /// A moment after the last, one step of a new player who does what the lessons point at and otherwise takes
  /// the first thing on offer. While a lesson is up, only what it lets through can be touched. False when
  /// there is nothing to do, as while something loads or moves.
  bool Act() {
    const bool lesson = TutorialSceneManager::Instance().IsActive();
    EXPECT_FALSE(lesson && CommonDialogManager::Instance().IsOpen()) << "a question covers a lesson";
    if (std::exchange(lessonWasUp, lesson) != lesson) ++lessonChanges;
    if (driver.CanTap("HelpPage/Close")) return driver.Tap("HelpPage/Close"), true;
    if (driver.IsVisible("TicketShower")) return WatchTicketsLand(), true;
    if (lesson && strays && TapBeside()) return true;
    if (lesson && driver.IsVisible("Tutorial/Pointer")) return driver.Drag("Candidate", "Slot0"), true;
    if (BattleSceneManager::FindInstance() && BattleSceneManager::Instance().GetBattle().IsRunning())
      return BattleSceneManager::Instance().LoseImmediatelyForDebug(false), true;
    if (!lesson && driver.CanTap("StageSelect/Deck") &&
        Run().ResumeState() == EDungeonResumeState::stageSelect)
      return ChooseRoom(), true;
    if (driver.CanTap("Picker/Set0")) {
      driver.Tap("Picker/Set0");
      return driver.Tap("Picker/Confirm"), true;
    }
    if (driver.CanTap("Ask/Yes")) return driver.Tap("Ask/Yes"), true;
    if (PickCard()) return true;
    // Back home with no lesson up, as after a restart that skips them: a box while one can be paid, then
    // the next run.
    if (!lesson && driver.IsVisible("TreasureBox/Detail/Open") && !driver.CanTap("TreasureBox/Detail/Open"))
      return driver.Tap("TreasureBox/Detail/Close"), true;
    const bool canPayABox = SaveData::Data().NumTreasureTickets() >= NUM_TICKETS_FOR_TREASURE;
    if (!lesson && !canPayABox && driver.CanTap("Home/Go")) return driver.Tap("Home/Go"), true;
    for (const char* path :
         {"Agree", "CommonDialog/Yes", "CardSelect/Confirm", "Choices/Heal", "DungeonFinish/Receive",
          "OverlayDialog/No", "Detail/Open", "TreasureBox/Skip", "Result/Close", "DungeonInformation/Close",
          "FighterLevelUp", "PlayerLevelUp/Close", "Home/CardBox"}) {
      if (driver.CanTap(path)) return driver.Tap(path), true;
    }
    if (!lesson) return false;
    const bool pointsAtOne = driver.IsVisible("Tutorial/Hole0") && !driver.IsVisible("Tutorial/Blocker");
    driver.Tap(pointsAtOne ? driver.Find("Tutorial/Hole0").WorldRect().Center() : Vec2(0));
    return true;
  }

  /// Tickets fly over the middle of the screen: no lesson's text may show under them.
  void WatchTicketsLand() {
    for (int frame = 0; driver.IsVisible("TicketShower"); ++frame) {
      ASSERT_LT(frame, 300) << "tickets that never land";
      EXPECT_FALSE(driver.IsVisible("Tutorial/Message"))
          << "tickets cover \"" << driver.TextOf("Tutorial/Message/Bubble/Text") << "\"";
      if (HasFailure()) return;
      driver.Step();
    }
  }

  /// What a lesson's hole lets be touched: its target, without the margin that the hole is drawn with.
  static Rect Target(const Node& hole) {
    const TutorialSceneManager& overlay = TutorialSceneManager::Instance();
    const Rect drawn = hole.WorldRect();
    const Vec2 margin =
        overlay.ExpandsHighlight() ? drawn.size / hole.Size() * overlay.ExpandWidth() * 0.5f : Vec2(0);
    return {drawn.min + margin, drawn.size - 2.0f * margin};
  }

  /// The lesson's step as it is shown, and what its holes let be touched.
  std::pair<std::string, std::vector<Rect>> Step() const {
    std::vector<Rect> targets;
    std::string step = fmt::format("{} {}", lessonChanges, driver.IsVisible("Tutorial/Pointer"));
    if (driver.IsVisible("Tutorial/Message")) step += driver.TextOf("Tutorial/Message/Bubble/Text");
    for (const char* path : {"Tutorial/Hole0", "Tutorial/Hole1"}) {
      if (!driver.IsVisible(path) || driver.IsVisible("Tutorial/Blocker")) continue;
      targets.push_back(Target(driver.Find(path)));
      step += fmt::format(" {}x{}", targets.back().size.x, targets.back().size.y);
    }
    return {step, targets};
  }

  /// Once at each lesson step, as a new player's stray taps: just beside each side of what the lesson points
  /// at, and on each tab of the mode bar, until a tap on the overlay moves the lesson on. None of them may
  /// reach what lies under the lesson. False when the step has had them.
  bool TapBeside() {
    const auto [step, targets] = Step();
    if (!strayed.insert(step).second) return false;
    constexpr float BESIDE = 6;
    std::vector<Vec2> points;
    for (const Rect& target : targets) {
      const Vec2 middle = target.Center(), half = target.size * 0.5f + BESIDE;
      for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)})
        points.push_back(middle + side * half);
    }
    for (int mode = 0; mode < static_cast<int>(EHomeMode::max); ++mode) {
      const std::string tab = "ModeBar/Tabs/" + EnumName(static_cast<EHomeMode>(mode));
      if (driver.IsVisible(tab)) points.push_back(driver.Find(tab).WorldRect().Center());
    }
    const auto* bar = ModeSelectOverlaySceneManager::FindInstance();
    for (const Vec2 point : points) {
      if (std::ranges::any_of(targets, [&](const Rect& target) { return target.Contains(point); })) continue;
      const auto mode = bar ? bar->CurrentMode() : EHomeMode::max;
      driver.Tap(point);
      driver.Wait(ModeSelectOverlaySceneManager::SWITCH_SECONDS + 0.1f);
      EXPECT_EQ(bar ? bar->CurrentMode() : EHomeMode::max, mode)
          << "a stray tap at " << point.x << "," << point.y << " beside \"" << step << "\"\n"
          << driver.Tree();
      if (!TutorialSceneManager::Instance().IsActive() || Step().first != step) break;
    }
    return true;
  }

  /// The first card that can be touched and has not been, on a card selection.
  bool PickCard() {
    if (!driver.IsVisible("CardSelect/Safe/Deck")) return picked.clear(), false;
    for (int index = 0; driver.IsVisible(fmt::format("CardSelect/Card{}", index)); ++index) {
      const std::string card = fmt::format("CardSelect/Card{}", index);
      if (!picked.contains(card) && driver.CanTap(card)) return picked.insert(card), driver.Tap(card), true;
    }
    return false;
  }

  /// Through the first dungeon by its battles and camp fires.
  void ChooseRoom() {
    static constexpr std::array<int, 11> LANES = {1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1};
    const int floor = Run().Floor() + 1;
    const std::string room = fmt::format("Room{}-{}", floor, LANES.at(floor - 1));
    if (!driver.CanTap(room)) driver.Tap(Vec2(340, 0));  // Cuts the map's sweep short.
    driver.Tap(room);
  }

  /// Plays on until a run after the tutorial's offers its first relic. `killAt`, asked before each step, may
  /// name the point that the game stands at; the first time it names one the game is killed there and started
  /// again, up to `killsLeft` times.
  void PlayToTheSecondRun(const std::function<std::string()>& killAt = {}, int killsLeft = 0) {
    for (int step = 0, idle = 0; !driver.IsVisible("SelectFirstReward/Set1"); ++step) {
      ASSERT_LT(step, killAt ? 20000 : 1000) << driver.Tree();
      driver.Wait(0.6f);
      if (const std::string point = killAt && killsLeft > 0 ? killAt() : "";
          !point.empty() && killedAt.insert(point).second) {
        kills.push_back(point);
        --killsLeft;
        const bool wasLedThroughHome = !Learnt(ETutorial::playerLevelUp);
        Boot();  // Killed, not quit.
        if (wasLedThroughHome && Learnt(ETutorial::playerLevelUp)) skipsHome = true;
        picked.clear();
        continue;
      }
      idle = Act() ? 0 : idle + 1;
      ASSERT_LT(idle, 20) << "stuck, killed at:\n"
                          << fmt::format("{}", fmt::join(kills, "\n")) << "\n"
                          << driver.Tree();
      if (HasFailure()) return;
    }
  }

  /// All of the first hour is learnt and paid for, once. A restart after the first box skips the lessons at
  /// home, and with them their level-ups.
  void ExpectTheFirstHourDone(bool isLedThroughHome = true) {
    using enum ETutorial;
    for (const ETutorial lesson :
         {gotoFirstDungeon, battleRelic, tutorialSynthesis, tutorialFirstDungeonTry, tutorialCardBoxTicket2,
          cardLevelUp2, playerLevelUp, tutorialEditCarryOnDeck})
      EXPECT_TRUE(Learnt(lesson)) << static_cast<int>(lesson);
    SaveMainData& record = SaveData::Data();
    EXPECT_EQ(record.AchievedDungeon(), 0);
    EXPECT_EQ(record.OpeningCardBoxCount(), 2);
    EXPECT_EQ(record.NumTreasureTickets(), 42) << "the run's and the gift's, less two boxes";
    if (!isLedThroughHome) return;
    EXPECT_EQ(record.PlayerLevel(), 2);
    EXPECT_EQ(record.FighterLevel(EFighterKind::heavyWarrior0).level, 1);
    EXPECT_EQ(record.FighterLevel(EFighterKind::horse0).level, 1);
  }

  void StartTheSecondRun() {
    driver.Tap("SelectFirstReward/Set1");
    driver.Tap("SelectFirstReward/Confirm");
    driver.Await("StageSelect/Deck");
    EXPECT_EQ(Run().Floor(), 0);
    EXPECT_EQ(SaveData::Data().CurrDungeon(), 1) << "the next dungeon";
  }

  std::set<std::string> picked, killedAt;
  /// Whether each lesson step has stray taps too, and the steps that have had them.
  bool strays = false;
  std::set<std::string> strayed;
  int lessonChanges = 0;
  bool lessonWasUp = false;
  /// Whether a restart has skipped the lessons at home.
  bool skipsHome = false;
  std::vector<std::string> kills;
};

INSTANTIATE_TEST_SUITE_P(InBothLanguages, FirstHour,
                         testing::Values(ELanguage::english, ELanguage::japanese));

/// With a stray tap beside what each lesson step points at, and on each tab, none of which may reach the
/// screen under the lesson.
TEST_P(FirstHour, GoesFromAnEmptyFolderThroughTheTutorialToTheSecondRun) {
  strays = true;
  Boot();
  PlayToTheSecondRun();
  ExpectTheFirstHourDone();
  StartTheSecondRun();
}

/// Killed as each lesson comes up, in each room of the first dungeon and after each box, level-up and lesson
/// that the record keeps, the game goes on to the second run with nothing lost or given twice. Until the
/// first dungeon's end its record starts over, and the path with it.
TEST_P(FirstHour, GoesOnToTheSecondRunWhereverItIsKilled) {
  bool wasLesson = false;
  std::string lastRecord;
  const auto point = [&]() -> std::string {
    const bool lesson = TutorialSceneManager::Instance().IsActive();
    SaveMainData& record = SaveData::Data();
    std::string now = fmt::format("record {} {} {} {} {} {}", static_cast<int>(record.TutorialFinished()),
                                  record.AchievedDungeon(), record.OpeningCardBoxCount(), record.TotalExp(),
                                  record.FighterLevel(EFighterKind::heavyWarrior0).level,
                                  record.FighterLevel(EFighterKind::horse0).level);
    const DungeonManager* run = DungeonManager::FindInstance();
    const std::string where = run && run->HasRun() ? fmt::format(" floor {}", run->Floor()) : " home";
    if (lesson && !std::exchange(wasLesson, true)) {
      const bool message = driver.IsVisible("Tutorial/Message");
      return now + where + " lesson " + (message ? driver.TextOf("Tutorial/Message/Bubble/Text") : "");
    }
    wasLesson = lesson;
    if (driver.CanTap("StageSelect/Deck") && run->ResumeState() == EDungeonResumeState::stageSelect)
      return now + fmt::format(" room {}", run->Floor());
    if (std::exchange(lastRecord, now) != now) return now;
    return "";
  };
  // The first walk is killed at every new point: inside the first dungeon each kill starts it over, and the
  // first after a box skips the lessons at home. Each later walk, from an empty folder, is killed at the
  // first point that no walk has been killed at, until there is none.
  for (int walk = 0;; ++walk) {
    ASSERT_LT(walk, 40);
    game.reset();
    for (const auto& file : std::filesystem::directory_iterator(dataDir.Path())) remove_all(file.path());
    const size_t before = killedAt.size();
    skipsHome = wasLesson = false;
    lastRecord.clear();
    Boot();
    PlayToTheSecondRun(point, walk == 0 ? 1000 : 1);
    ExpectTheFirstHourDone(!skipsHome);
    StartTheSecondRun();
    if (HasFailure()) return;
    if (killedAt.size() == before) break;
  }
  RecordProperty("kills", static_cast<int>(killedAt.size()));
  for (int floor = 0; floor < 11; ++floor) {
    EXPECT_TRUE(std::ranges::any_of(
        killedAt,
        [floor](const std::string& point) { return point.ends_with(fmt::format(" room {}", floor)); }))
        << "never killed on the map before room " << floor + 1;
  }
  EXPECT_GE(
      std::ranges::count_if(
          killedAt, [](const std::string& point) { return point.find(" lesson ") != std::string::npos; }),
      15);
}

}  // namespace
}  // namespace Chainkeep
