/*
 * Checks the tutorial overlay and the help pages against the shared scenes, which the fixture
 * boots before each test. The overlay tests count presses of a button beneath it and taps on the
 * overlay itself, so each touch shows which of the two took it. The help tests walk through the
 * pages in both languages and two window heights, and check how a lone page closes.
 */
#include "data/tutorial/tutorial_scene_manager.h"
#include "journeys/shared_scenes_test.h"
#include "platform/storage/enum_name.h"
#include "services/help/help_pages.h"
#include "services/help/help_scene_manager.h"
#include "services/pop_up_root.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

using testing::HasSubstr;
using testing::Not;

class Guidance : public SharedScenesTest {
 protected:
  Guidance() { Boot(); }

  static TutorialSceneManager& Tutorial() { return TutorialSceneManager::Instance(); }
  static HelpSceneManager& Help() { return HelpSceneManager::Instance(); }
};

TEST_F(Guidance, TheOverlayTakesTapsExceptInAHoleThatFollowsItsTarget) {
  int presses = 0, taps = 0;
  Node& button =
      AddButton(PopUpRoot::Parent(), "Go", "Go").Size(100, 40).Pivot({0, 0}).OnClick(Tutorial(), [&] {
        ++presses;
      });
  Tutorial().OnTap().Subscribe(Tutorial(), [&] { ++taps; });
  // Waits for motion to settle, then reads the button's place afresh, so the tap follows the
  // button when it has moved. The counts returned are running totals: each expectation below
  // builds on the one before.
  const auto tapButton = [&] {
    driver.Wait(0.5f);
    driver.Tap(button.WorldRect().Center());
    return std::pair(presses, taps);
  };
  Tutorial().Enter(false);
  Tutorial().Show("loading");
  EXPECT_EQ(tapButton(), std::pair(0, 1));

  Tutorial().Show("", button);
  Tutorial().SetTransparent(true);
  button.SetAnchoredPosition({100, -400});
  EXPECT_EQ(tapButton(), std::pair(1, 1));
  EXPECT_FALSE(driver.IsVisible("Message/Instructor"));
  // The hole is the button's rect with 15 units more on each side: from (100, -400) to (85, -415),
  // and from 100x40 to 130x70.
  EXPECT_EQ(Tutorial().GetNode().Find("Hole0")->WorldRect(), (Rect{{85, -415}, {130, 70}}));

  // The blocker closes the hole too: the same tap now counts for the overlay, not the button.
  Tutorial().SetEnableUIBlocker(true);
  EXPECT_EQ(tapButton(), std::pair(1, 2));
  // Leaving and entering again must drop the blocker. With nothing shown yet, the tap goes through
  // to the button.
  Tutorial().Exit();
  driver.Wait(0.5f);
  Tutorial().Enter(false);
  EXPECT_EQ(tapButton(), std::pair(2, 2));
}

/// A hole is drawn wider than its target, and its margin may lie over a neighbour: only the target itself
/// lets a touch through.
TEST_F(Guidance, OnlyAHolesTargetTakesTouchesNotTheMarginAroundIt) {
  int presses = 0, taps = 0;
  Node& button =
      AddButton(PopUpRoot::Parent(), "Go", "Go").Size(100, 40).OnClick(Tutorial(), [&] { ++presses; });
  Tutorial().OnTap().Subscribe(Tutorial(), [&] { ++taps; });
  Tutorial().Enter(false);
  Tutorial().Show("", button);
  driver.Wait(0.5f);
  ASSERT_EQ(Tutorial().GetNode().Find("Hole0")->WorldRect().size, Vec2(130, 70)) << "drawn with its margin";
  // Offsets from the button's centre, with the running totals expected after each tap, so the
  // order matters. The target reaches 50 by 20 from the centre and the drawn hole 65 by 35: (49,
  // 19) still presses, while (58, 0) and (0, 28) lie in the margin and go to the overlay.
  const struct {
    Vec2 offset;
    std::pair<int, int> pressesAndTaps;
  } cases[] = {{{0, 0}, {1, 0}},   {{49, 19}, {2, 0}}, {{58, 0}, {2, 1}},
               {{-58, 0}, {2, 2}}, {{0, 28}, {2, 3}},  {{0, -28}, {2, 4}}};
  for (const auto& [offset, pressesAndTaps] : cases) {
    driver.Tap(button.WorldRect().Center() + offset);
    driver.Wait(0.2f);
    EXPECT_EQ(std::pair(presses, taps), pressesAndTaps) << offset.x << "," << offset.y;
  }
}

TEST_F(Guidance, ClosingMarksTheLatestFlagOnce) {
  using enum ETutorial;
  Tutorial().Enter(true, firstBattle);
  Tutorial().Enter(false, battleRelic);
  // A listener that begins the next lesson must not have its flag marked with this one.
  Tutorial().OnExit().First().Subscribe(Tutorial(), [] { Tutorial().Enter(false, tutorialWall); });
  driver.Wait(0.5f);
  driver.Tap(Vec2(0));
  EXPECT_EQ(SaveData::Data().TutorialFinished(), battleRelic);

  // Ends the lesson that the listener began; First() keeps the listener from beginning another.
  // The record is cleared only afterwards, so that nothing this exit marks is left. A lesson
  // entered without a flag must then leave the record clear.
  Tutorial().Exit();
  SaveData::Instance().ClearAllTutorial();
  Tutorial().Enter(false);
  Tutorial().Exit();
  EXPECT_EQ(SaveData::Data().TutorialFinished(), clear);
}

/// No figure of a help page's rows, grown or not, reaches past the sides of its ground.
void ExpectFiguresWithinTheirScenes(const Node& node) {
  for (const Node& child : node.Children()) {
    if (child.Name() == "Scene") {
      const Rect scene = child.WorldRect();
      for (const Node& figure : child.Children()) {
        // Only the left and right edges count, with one unit of slack; a figure may rise above its
        // ground.
        const Rect rect = figure.WorldRect();
        EXPECT_TRUE(rect.min.x >= scene.min.x - 1 && rect.Max().x <= scene.Max().x + 1) << figure.Path();
      }
    }
    ExpectFiguresWithinTheirScenes(child);
  }
}

TEST_F(Guidance, EveryHelpPageOpensFromTheListInBothLanguages) {
  // The tall window lets the pages' figures grow.
  for (const auto [language, size] : {std::pair(ELanguage::english, Pixels(540, 960)),
                                      {ELanguage::japanese, Pixels(540, 960)},
                                      {ELanguage::english, Pixels(540, 1260)},
                                      {ELanguage::japanese, Pixels(540, 1260)}}) {
    SCOPED_TRACE(size.y);
    options.language = language;
    // The fixture has already booted in the default language, so the game is booted again for each
    // language, then resized and stepped once to lay itself out anew.
    Boot();
    Service<Screen>().Resize(size);
    driver.Step();
    Help().Enter();
    for (int topic = 0; topic < static_cast<int>(EHelpKind::max); ++topic) {
      const auto kind = static_cast<EHelpKind>(topic);
      driver.Tap("Help/List/" + EnumName(kind));
      driver.Wait(0.6f);
      EXPECT_EQ(driver.TextOf("HelpPage/Header/Title"), HelpTitle(kind));
      EXPECT_THAT(driver.Tree(), Not(HasSubstr("[overflows]")));
      ExpectFiguresWithinTheirScenes(driver.Find("HelpPage"));
      // The illustrations' texts are numbered from 0, so a page with three of them must have no
      // text ending in 3: it would never be shown.
      const auto unshown =
          fmt::format("help_{}{}", EnumName(kind), DescribeHelpPage(kind).illustrations.size());
      EXPECT_FALSE(Tova::MessageDatabase::Instance().HasText(unshown)) << unshown;
      driver.Back();
      driver.AwaitGone("HelpPage/Close");
    }
    driver.Wait(0.6f);
    driver.Back();
    driver.AwaitGone("Help/List");
  }
}

TEST_F(Guidance, ALonePageLiesOverTheOverlayAndReportsItsExitOnce) {
  int exits = 0;
  Tutorial().Enter(false);
  Help().ShowContent(EHelpKind::unit_kinds, PopUpRoot::Front(), [&] { ++exits; });
  driver.Tap("HelpPage/Close");
  // Asks for a second exit while the first is still under way. The callback must wait for the page
  // to be gone, and then come once.
  PopUpRoot::Find<HelpContent>()->Exit();
  EXPECT_EQ(exits, 0);
  driver.Wait(1);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(PopUpRoot::Find<HelpContent>(), nullptr);
}

}  // namespace
}  // namespace Chainkeep
