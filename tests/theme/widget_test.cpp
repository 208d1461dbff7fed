/*
 * Checks the rectangles that placement calls and a themed button give to their nodes, inside a
 * parent of 400 by 600 centred on the origin.
 */
#include "support/world_test.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

class WidgetTest : public WorldTest {
 protected:
  Node& parent = AddNode(root, "parent").Size(400, 600);
};

TEST_F(WidgetTest, PlacementCallsGiveTheSameRectangleInAnyOrder) {
  const auto box = [&] { return AddNode(parent, "box"); };
  // The parent spans -200..200 and -300..300, with y upwards. The corner box ends 10 before the
  // right edge and 30 below the top, at 190 and 270. The bar leaves 20 on both sides, so it is 360
  // wide, and starts 30 above the bottom; Stretch gets the same height from 600 - 490 - 30 = 80.
  const Rect corner{{90, 220}, {100, 50}}, bar{{-180, -270}, {360, 80}};
  EXPECT_EQ(box().Size(100, 50).TopRight(10, 30)->WorldRect(), corner);
  EXPECT_EQ(box().TopRight(10, 30).Size(100, 50)->WorldRect(), corner);
  EXPECT_EQ(box().Size(100, 50).TopRight(10, 30).Pivot(Anchor::BOTTOM_LEFT)->WorldRect(), corner);
  EXPECT_EQ(AddLabel(parent, "label").TopRight(10, 30).Size(100, 50).GetNode().WorldRect(), corner);
  EXPECT_EQ(box().Wide(20).Bottom(30).Height(80)->WorldRect(), bar);
  EXPECT_EQ(AddRow(parent, "row").Height(80).BottomLeft(0, 30).Wide(20)->WorldRect(), bar);
  EXPECT_EQ(box().Pivot(Anchor::TOP_LEFT).Stretch({20, 490, 20, 30})->WorldRect(), bar);
}

TEST_F(WidgetTest, AButtonKeepsALongCaptionInside) {
  ThemedButton& button = AddButton(parent, "button", "icons/gold", "1");
  button.SetText("A caption that is far too long for it");
  Step();
  const Rect outer = button.GetNode().WorldRect();
  EXPECT_GT(button.Icon().GetNode().WorldRect().min.x, outer.min.x);
  EXPECT_LT(button.GetLabel().GetNode().WorldRect().Max().x, outer.Max().x);
}

}  // namespace
}  // namespace Chainkeep
