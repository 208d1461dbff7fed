#include <set>

#include "battle/screen/battle_scene_manager.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "dungeon/run/dungeon_manager.h"
#include "journeys/journey_test.h"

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

  /// One step of a new player who does what the lessons point at and otherwise takes the first thing on
  /// offer. While a lesson is up, only what it lets through can be touched. False when there is nothing to
  /// do, as while something loads or moves.
  bool Act() {
    driver.Wait(0.6f);
    const bool lesson = TutorialSceneManager::Instance().IsActive();
    if (driver.CanTap("HelpPage/Close")) return driver.Tap("HelpPage/Close"), true;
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

  std::set<std::string> picked;
};

INSTANTIATE_TEST_SUITE_P(InBothLanguages, FirstHour,
                         testing::Values(ELanguage::english, ELanguage::japanese));

TEST_P(FirstHour, GoesFromAnEmptyFolderThroughTheTutorialToTheSecondRun) {
  Boot();
  // A run after the tutorial's begins with the choice of a relic.
  for (int step = 0, idle = 0; !driver.IsVisible("SelectFirstReward/Set1"); ++step) {
    ASSERT_LT(step, 1000) << driver.Tree();
    idle = Act() ? 0 : idle + 1;
    ASSERT_LT(idle, 20) << "stuck:\n" << driver.Tree();
    if (HasFailure()) return;
  }
  using enum ETutorial;
  for (const ETutorial lesson :
       {gotoFirstDungeon, battleRelic, tutorialSynthesis, tutorialFirstDungeonTry, tutorialCardBoxTicket2,
        cardLevelUp2, playerLevelUp, tutorialEditCarryOnDeck})
    EXPECT_TRUE(Learnt(lesson)) << static_cast<int>(lesson);
  EXPECT_EQ(SaveData::Data().AchievedDungeon(), 0);
  EXPECT_EQ(SaveData::Data().PlayerLevel(), 2);
  driver.Tap("SelectFirstReward/Set1");
  driver.Tap("SelectFirstReward/Confirm");
  driver.Await("StageSelect/Deck");
  EXPECT_EQ(Run().Floor(), 0);
  EXPECT_EQ(SaveData::Data().CurrDungeon(), 1) << "the next dungeon";
}

}  // namespace
}  // namespace Chainkeep
