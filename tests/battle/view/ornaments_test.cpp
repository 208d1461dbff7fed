/*
 * Checks small animated ornaments for numbers, cards and marks. Each test builds the few nodes
 * that an ornament needs, starts it and compares scales, tints or positions at chosen moments.
 * Most of these moments lie shortly before or after a change, so a new animation length means new
 * times here.
 */
#include "battle/view/helpers/change_number.h"
#include "battle/view/helpers/tween_ex.h"
#include "battle/view/ornaments/card_effects.h"
#include "battle/view/ornaments/marks.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using OrnamentTest = WorldTest;

TEST_F(OrnamentTest, NumberTweensShowWholeNumbersAndEndExactly) {
  auto& percent = root.AddChild("Percent").Add<Label>();
  auto& huge = root.AddChild("Huge").Add<Label>();
  TweenEx::TweenText(percent, 0, 10, 0.4f, [](int value) { return fmt::format("{}%", value); });
  // The target is 2^53 + 1, which a double cannot hold, so the last value must come straight from
  // the integer and not from the interpolation.
  TweenEx::TweenText(huge, int64_t{0}, 9'007'199'254'740'993, 0.4f);
  Step(6);
  EXPECT_EQ(percent.GetText(), "7%");
  Step(7);
  EXPECT_EQ(percent.GetText(), "10%");
  EXPECT_EQ(huge.GetText(), "9007199254740993");
}

TEST_F(OrnamentTest, NumbersChangeWhileTheyAreShrunk) {
  Node &first = root.AddChild("First"), &second = root.AddChild("Second");
  std::vector<float> scalesAtChange;
  ChangeNumber(first, second, [&] { scalesAtChange = {first.LocalScale().x, second.LocalScale().x}; });
  world.Run(0.3f);
  // Both must have shrunk to nothing when the callback swaps the numbers, so that the swap is not
  // seen. A callback that never ran would leave the list empty and fail here too.
  EXPECT_THAT(scalesAtChange, testing::ElementsAre(0, 0));
  EXPECT_NEAR(second.LocalScale().x, 1.5f, 0.01f);
  world.Run(0.25f);
  EXPECT_EQ(first.LocalScale(), Vec3(1));
}

TEST_F(OrnamentTest, GloryPulsesOnlyWhileActive) {
  Node& node = root.AddChild("Glory");
  auto& image = node.Add<Image>();
  node.Add<CardGloryController>(image);
  world.Run(0.5f);
  node.SetActive(false);
  // Read after the node was switched off; being other than white shows that the pulse had run
  // until then.
  const Color stopped = image.Tint();
  world.Run(0.3f);
  EXPECT_NE(stopped, WHITE);
  EXPECT_EQ(image.Tint(), stopped);
}

TEST_F(OrnamentTest, ScreenFlashHidesAgainAfterFourFades) {
  Node& node = root.Instantiate("Flash", [](Node& flash) {
    flash.Add<Image>();
    flash.Add<CanvasGroup>();
    flash.Add<CardScreenEffect>();
  });
  EXPECT_FALSE(node.IsActive());
  // The node is inactive at this point, so the signal must be able to wake it.
  node.Require<CardScreenEffect>().OnPlay().Emit(BLACK);
  world.Run(3);
  // The third fade has ended at full strength, and the fourth takes the flash away again.
  EXPECT_NEAR(node.Require<CanvasGroup>().Alpha(), 1, 0.01f);
  world.Run(1.1f);
  EXPECT_FALSE(node.IsActive());
}

TEST_F(OrnamentTest, FootprintsShrinkBackIntoTheirPool) {
  Node& node = root.AddChild("Footprints");
  auto& pool = node.Add<Tova::SceneObjectPool>([](Node& print) { print.Add<FootprintUnit>(); }, 1);
  const auto& footprints = node.Add<FootprintManager>(pool);
  // The pool has one print, so a second birth fails until the first returns, between 4.9 s and 5.1
  // s. The second round shows that the returned print can be used again.
  for (int use = 0; use < 2; ++use) {
    ASSERT_NE(footprints.Birth(), nullptr);
    world.Run(4.9f);
    EXPECT_EQ(footprints.Birth(), nullptr);
    world.Run(0.2f);
  }
}

TEST_F(OrnamentTest, ImpatienceFliesTwiceFromTheSoulAndHides) {
  Node& soul = root.AddChild("Soul").SetLocalPosition({50, 50, 0});
  Node& node = root.AddChild("Impatience");
  Node& left = node.AddChild("Left");
  node.Add<ImpatienceView>(left, node.AddChild("Right"), soul);
  world.Run(0.4f);
  // The first flight has taken it 20 to the left of the soul. Being back beyond 35 only 0.2 s
  // later means that the second flight began at the soul again.
  EXPECT_EQ(left.WorldPosition(), Vec3(30, 50, 0));
  world.Run(0.2f);
  EXPECT_GT(left.WorldPosition().x, 35);
  world.Run(0.3f);
  EXPECT_FALSE(node.IsActive());
}

}  // namespace
}  // namespace Chainkeep
