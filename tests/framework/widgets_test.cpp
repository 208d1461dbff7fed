/*
 * Runs the animation helpers and the animated widgets frame by frame and checks where they end and
 * how often they call back. The tests share one node, which the widget under test moves, scales or
 * resizes, and one counter, which serves as the completion callback. Most check both the final
 * pose and the count, since an animation can reach its target and still complete twice or not at
 * all.
 */
#include "framework/animation/curve_animator.h"
#include "framework/animation/fader.h"
#include "framework/animation/simple_emitter.h"
#include "framework/animation/tween_unit.h"
#include "framework/widgets/progress_bar.h"
#include "framework/widgets/slide_in_scene_obj_controller.h"
#include "framework/widgets/slide_number_effect_controller.h"
#include "framework/widgets/toggle_switch_controller.h"
#include "support/world_test.h"

namespace Chainkeep::Tova {
namespace {

struct WidgetsTest : WorldTest {
  Node& node = root.AddChild("Widget");
  int calls = 0;
  std::function<void()> count = [this] { ++calls; };
};

TEST_F(WidgetsTest, AUnitEndsOnItsTargetAndCompletesEvenIfItIsOverAtOnce) {
  // The second OnComplete replaces the first, so the failing callback must not run.
  TwScale(node, Vec3(3), 1, Easing::EType::elasticOut).OnComplete([] { FAIL(); }).OnComplete(count);
  // With a duration of 0 the callback has run before any frame does, so calls is 1 here and 2 once
  // the one-second scale ends.
  TwMove(node, Vec3(5), 0).OnComplete(count);
  EXPECT_EQ(calls, 1);
  world.Run(1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(node.LocalScale(), Vec3(3));
}

TEST_F(WidgetsTest, ACounterEndsOnItsTargetOnce) {
  auto& label = node.Add<Label>();
  auto& counter = node.Add<SlideNumberEffectController>(label);
  counter.OnComplete = count;
  counter.SlideToNumber(100, 110, 0.2f);
  EXPECT_EQ(label.GetText(), "101");
  world.Run(1);
  counter.SlideToNumber(-3, 0);
  EXPECT_EQ(label.GetText(), "-3");
  EXPECT_EQ(calls, 1);
  world.Run(1);
  EXPECT_EQ(node.LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, ABarWrapsOnlyAboveFull) {
  auto& bar = root.Add<ProgressBar>(node.SetSize({200, 10}));
  // Each case is the starting rate, the target rate and the final width of a bar 200 wide. A rate
  // of exactly 1 stays full, 2.5 wraps round to 0.5 and so to 100, and a lower target shrinks the
  // bar to 50.
  const std::array<float, 3> cases[] = {{1, 1, 200}, {0, 2.5f, 100}, {0.8f, 0.25f, 50}};
  for (const auto [from, to, width] : cases) {
    bar.SetBarSizeByRate(from);
    bar.SlideTo(to, count);
    world.Run(3);
    EXPECT_FLOAT_EQ(node.Size().x, width);
  }
  EXPECT_EQ(calls, 3);
}

TEST_F(WidgetsTest, APanelArrivesOnItsSeventeenthFrame) {
  root.Add<CanvasGroup>();
  auto& panel = root.Add<SlideInSceneObjController>(node, Vec3(0), Vec3(0));
  panel.SlideIn({1000, 0, 0}).OnComplete(count);
  Step(16);
  EXPECT_FALSE(panel.IsFinishSlideIn());
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node.LocalPosition(), Vec3(0));
}

TEST_F(WidgetsTest, ASwitchIgnoresTapsWhileItsKnobMoves) {
  auto& toggle = root.Add<ToggleSwitchController>(node, root.AddChild("Off"));
  toggle.OnEvent().Subscribe(world, count);
  toggle.OnPointerClick({});
  Step();
  toggle.OnPointerClick({});
  world.Run(1);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(calls, 1);
}

TEST_F(WidgetsTest, TheFaderCallsBackWhileTheScreenIsCovered) {
  auto& image = node.Add<Image>();
  // Counts only if the image is nearly opaque at the time of the call, so a callback that comes
  // too early or too late leaves calls at 0.
  node.Add<Fader>().Fade(0.5f, 1).OnComplete([&] { calls += image.Alpha() > 0.9f; });
  world.Run(1.6f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(image.IsTouchable());
  world.Run(0.5f);
  EXPECT_FALSE(image.IsTouchable());
}

TEST_F(WidgetsTest, ALoopThatIsToldToStopEndsOnItsLastPoseWithoutCompleting) {
  auto& animator = node.Add<CurveAnimator>();
  animator.scale = {{.from = 0, .to = 2}};
  animator.style = CurveAnimator::EStyle::Loop;
  animator.OnComplete().Subscribe(world, count);
  animator.Play();
  // Stops partway through a pass, at scale 1 between 0 and 2, so that the loop still has a pass to
  // finish after StopOnLoopEnd.
  Step(44);
  EXPECT_NEAR(node.LocalScale().x, 1, 1e-3);
  animator.StopOnLoopEnd();
  world.Run(2);
  EXPECT_EQ(node.LocalScale().x, 2);
  EXPECT_EQ(calls, 0);
}

TEST_F(WidgetsTest, ABurstSlowsDownAndIsHiddenWithItsEmitter) {
  node.Add<SimpleEmitter>([](Node& particle) {
    particle.Add<CanvasGroup>();
    particle.Add<SimpleParticle>();
  });
  world.Run(2.9f);
  for (const Node& particle : node.Children()) {
    // Allows about 47.5 give or take 16.5, on either side of the emitter.
    EXPECT_NEAR(std::abs(particle.LocalPosition().x), 75 * 0.633f, 25 * 0.66f);
    EXPECT_NEAR(particle.Require<CanvasGroup>().Alpha(), 0.37f, 0.01f);
  }
  world.Run(0.2f);
  EXPECT_FALSE(node.Child(19).IsActive());
}

}  // namespace
}  // namespace Chainkeep::Tova
