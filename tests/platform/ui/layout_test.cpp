/*
 * Puts children of known size into a 400 by 400 group, lets a frame pass, and compares their
 * centres with positions worked out by hand. The group's centre is the origin unless a test moves
 * the pivot, so its left edge lies at -200. Changes to children, text or screen must reach the
 * layout without being announced to it.
 */
#include "platform/ui/layout.h"

#include "platform/graphics/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using testing::ElementsAre;

class LayoutTest : public WorldTest {
 protected:
  /// The centres of the group's active children along one axis, after a frame.
  std::vector<float> Centres(int axis) {
    // Layouts settle during the frame, so positions read before it would be the old ones.
    Step();
    std::vector<float> centres;
    for (const Node& child : group.Children()) {
      if (child.IsActive()) centres.push_back(child.WorldRect().Center()[axis]);
    }
    return centres;
  }

  Node& Add(float side) { return group.AddChild("item").SetSize({side, side}); }

  Node& group = root.AddChild("group").SetSize({400, 400});
};

TEST_F(LayoutTest, ARowFollowsEveryChangeOfItsChildrenAndOtherwiseRests) {
  auto& row =
      group.Add<LinearLayout>(EDirection::horizontal, LinearOptions{.spacing = 10, .align = Anchor::LEFT});
  Node &first = Add(100), &second = Add(40);
  // From the left edge at -200, the first centre is -200 + 50 = -150 and the second -200 + 100 +
  // 10 + 20 = -70.
  EXPECT_THAT(Centres(0), ElementsAre(-150, -70));
  first.SetSize({60, 60});
  EXPECT_THAT(Centres(0), ElementsAre(-170, -110));
  second.SetAsFirstSibling();
  EXPECT_THAT(Centres(0), ElementsAre(-180, -120));
  second.SetActive(false);
  EXPECT_THAT(Centres(0), ElementsAre(-170));
  Add(20);
  first.Destroy();
  EXPECT_THAT(Centres(0), ElementsAre(-190));
  Step();

  // Nothing about the children's sizes or order changes here, so the row must not run again and
  // undo the position.
  group.Child(1).SetLocalPosition({7, 0, 0});
  EXPECT_THAT(Centres(0), ElementsAre(7));
  row.SetEnabled(false);
  Add(20);
  EXPECT_THAT(Centres(0), ElementsAre(7, 0));
}

TEST_F(LayoutTest, NestedGroupsSettleWithinOneFrameOrAtOnce) {
  group.SetPivot(Anchor::TOP)
      .Add<LinearLayout>(EDirection::vertical,
                         LinearOptions{.spacing = 10, .padding = 20, .stretch = true, .fit = true});
  Node& grid = Add(0);
  grid.Add<GridLayout>(GridOptions{.cell = {100, 50}, .spacing = {20, 10}, .fit = true});
  for (int i = 0; i < 4; ++i) grid.AddChild("cell");
  Add(30);

  // The padding leaves the grid 360 units, enough for three cells of 100 with gaps of 20. Four
  // cells make two rows, 110 high, so the centre is at -20 - 55 = -75. The height below is 20 +
  // 110 + 10 + 30 + 20 = 190.
  EXPECT_THAT(Centres(1), ElementsAre(-75, -155));
  EXPECT_EQ(grid.Child(3).WorldRect(), (Rect{{-170, -130}, {100, 50}}));
  EXPECT_EQ(group.Size().y, 190);

  group.SetSize({600, 0});
  RebuildLayout(group);
  // At 600 wide all four cells fit into one row of 50, which takes 60 off the height, and no frame
  // is needed.
  EXPECT_EQ(group.Size().y, 130);
}

TEST_F(LayoutTest, AGridStandsItsCellsWhereItIsAligned) {
  group.Add<GridLayout>(GridOptions{.cell = {100, 50}, .spacing = {20, 10}});
  Add(0);
  Add(0);
  // A single short row stands in the middle, as wide as its cells.
  EXPECT_THAT(Centres(0), ElementsAre(-60, 60));
  // Once the cells fill a row, the block is as wide as the rows, and the last row starts at its left.
  Add(0);
  Add(0);
  EXPECT_THAT(Centres(0), ElementsAre(-120, 0, 120, -120));
}

TEST_F(LayoutTest, AParagraphPushesDownWhatFollowsIt) {
  group.Add<LinearLayout>(EDirection::vertical, LinearOptions{.align = Anchor::TOP, .stretch = true});
  auto& paragraph = Add(0).Add<Label>("Short");
  paragraph.SetAutoSize(EDirection::vertical);
  Add(10);
  // Centres comes first because its frame gives the label its one-line height, which is read after
  // it.
  const float before = Centres(1)[1], lineHeight = paragraph.GetNode().Size().y;

  paragraph.SetText("A sentence that needs a second line here");
  EXPECT_NEAR(Centres(1)[1], before - lineHeight, 1);
  EXPECT_GT(lineHeight, 28);
}

TEST_F(LayoutTest, TheCanvasAndTheSafeAreaFollowTheScreen) {
  group.Add<Canvas>();
  Node& safe = Stretch(group.AddChild("safe"));
  safe.Add<SafeArea>();
  Service<Screen>().Resize({360, 800});
  Service<Screen>().SetSafeArea({{0, 0}, {360, 700}});
  // The canvas is 720 wide on a screen of 360, so each screen pixel counts for two units.
  EXPECT_EQ(group.Size(), Vec2(720, 1600));
  EXPECT_EQ(safe.WorldRect(), (Rect{{-360, -800}, {720, 1400}}));
}

}  // namespace
}  // namespace Chainkeep
