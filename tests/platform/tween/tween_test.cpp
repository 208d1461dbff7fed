/*
 * Plays tweens on one node in simulated time and checks its position at chosen moments. Callbacks
 * append letters to a shared trace, so one string shows which of them ran, how often and in what
 * order. Most moves are linear from x = 0, so the expected values can be worked out by hand.
 */
#include "platform/tween/node_tweens.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

struct TweenTest : WorldTest {
  Tween Move(float to, float seconds) {
    return TweenLocalMove(node, EAxis::x, to, seconds).SetEase(EEase::linear);
  }
  Tween::Callback Mark(char letter) {
    return [this, letter] { trace += letter; };
  }
  // Rounding to hundredths hides the error that the frames add up, so whole numbers can be
  // compared exactly.
  float XAfter(float seconds) {
    world.Run(seconds);
    return std::round(node.LocalPosition().x * 100) / 100;
  }

  Node& node = root.AddChild("Node");
  std::string trace;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
  TweenLocalMove(node, EAxis::x, 8, 1).SetRelative().SetDelay(1).OnComplete(Mark('c')).OnKill(Mark('k'));
  world.Run(0.5f);
  node.SetLocalPosition({100, 0, 0});
  // The start is read when the delay ends, at 100, so the end is 108. Halfway, the default ease
  // has covered 1 - 0.5 * 0.5 = 0.75 of the 8 units.
  EXPECT_EQ(XAfter(1), 106);
  EXPECT_EQ(XAfter(0.5f), 108);
  EXPECT_EQ(trace, "ck");
}

TEST_F(TweenTest, FromJumpsWhenItIsBuilt) {
  Move(10, 1).SetDelay(1).From();
  EXPECT_EQ(XAfter(0), 10);
  EXPECT_EQ(XAfter(1.5f), 5);
}

TEST_F(TweenTest, LoopsRestartOrPlayBack) {
  Move(10, 1).SetLoops(2, ELoop::yoyo);
  // The second pass runs backwards, and 0.2 s into it x has come down from 10 to 8.
  EXPECT_EQ(XAfter(1.2f), 8);
  EXPECT_EQ(XAfter(5), 0);
  Move(10, 1).SetLoops(LOOP_FOREVER);
  EXPECT_EQ(XAfter(3.2f), 2);
}

TEST_F(TweenTest, ANestedSequencePlaysInOrderOnEveryLoop) {
  const auto inner = Sequence(node).AppendCallback(Mark('b')).Append(Move(30, 1).OnComplete(Mark('c')));
  Sequence(node)
      .AppendCallback(Mark('a'))
      .Append(Move(10, 1))
      .Join(TweenScale(node, 3, 2))
      .Append(inner)
      .AppendInterval(1)
      .SetLoops(2)
      .OnComplete(Mark('!'));
  // One pass takes 4 s: the joined scaling stretches the first part to 2 s, the inner sequence
  // takes 1 s and the interval 1 s. At 4.5 s the second pass is halfway through its first move,
  // again from 0.
  EXPECT_EQ(XAfter(1.5f), 10);
  EXPECT_EQ(XAfter(1), 20);
  EXPECT_EQ(XAfter(2), 5);
  EXPECT_EQ(XAfter(3.5f), 30);
  EXPECT_EQ(trace, "abcabc!");
}

TEST_F(TweenTest, KillWithCompleteSetsTheEndValuesAndRunsOnlyTheCompletion) {
  const auto sequence = Sequence(node).Append(Move(10, 1)).AppendCallback(Mark('s')).Append(Move(20, 1));
  sequence.OnComplete([&] {
    trace += 'c';
    sequence.Kill(true);
  });
  sequence.OnKill(Mark('k'));
  Step();
  // This jumps to 20, the end of the last move, and passes over the 's' between the moves. Neither
  // the Kill inside the completion nor the one below may run anything twice.
  KillTweens(node, true);
  sequence.Kill(true);
  EXPECT_EQ(XAfter(0), 20);
  EXPECT_EQ(XAfter(3), 20);
  EXPECT_EQ(trace, "ck");
}

TEST_F(TweenTest, ASequenceMayBeKilledFromItsOwnCallback) {
  const Sequence sequence(node);
  sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Mark('x')).Append(Move(10, 1));
  EXPECT_EQ(XAfter(2), 0);
  EXPECT_EQ(trace, "");
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerAlsoInsideASequence) {
  Move(10, 1).OnComplete(Mark('c')).OnKill(Mark('k'));
  // The root owns this sequence, so it outlives the node: the dead move stays silent and 's' still
  // comes.
  Sequence(root).Append(Move(10, 1).OnComplete(Mark('n'))).AppendCallback(Mark('s'));
  node.Destroy();
  world.Run(2);
  EXPECT_EQ(trace, "s");
}

TEST_F(TweenTest, AZeroDurationCompletesOnALaterUpdateAndDelayedCallsIgnoreTheTimeScale) {
  Time::SetScale(0);
  Move(10, 0).OnComplete(Mark('z'));
  DelayedCall(node, 0.1f, Mark('d'));
  EXPECT_EQ(trace, "");
  EXPECT_EQ(XAfter(0.1f), 10);
  EXPECT_EQ(trace, "zd");
}

TEST_F(TweenTest, RotateTakesTheShortWayAndSpinTheWholeWay) {
  node.SetLocalAngles({0, 0, 350});
  TweenRotate(node, {0, 0, 30}, 1).SetEase(EEase::linear);
  TweenSpin(root, {0, 0, 720}, 1).SetEase(EEase::linear);
  world.Run(0.5f);
  // From 350 to 30 the short way is 40 degrees forward, so halfway is 370, which is 10.
  EXPECT_NEAR(node.LocalAngles().z, 10, 0.01);
  EXPECT_NEAR(root.LocalAngles().z, 360, 0.01);
}

TEST_F(TweenTest, ShakesAndEvenFlashesEndWhereTheyBegan) {
  ShakePosition(node, {5, 0, 0}, 1);
  EXPECT_NE(XAfter(0.1f), 0);
  EXPECT_EQ(XAfter(1), 0);
  Move(10, 1).SetEase(Flash(2));
  EXPECT_EQ(XAfter(0.5f), 10);
  EXPECT_EQ(XAfter(1), 0);
}

TEST(EaseTest, MatchesTheStandardCurves) {
  // For example, outQuint gives 1 - 0.75^5 = 0.7627, and inBack is negative because it first pulls
  // back.
  const std::pair<EEase, float> atAQuarter[] = {
      {EEase::inSine, 0.0761f},    {EEase::outQuint, 0.7627f}, {EEase::inOutCubic, 0.0625f},
      {EEase::inBack, -0.0641f},   {EEase::outBack, 0.8174f},  {EEase::outElastic, 0.9116f},
      {EEase::outBounce, 0.4727f},
  };
  for (const auto& [ease, expected] : atAQuarter) EXPECT_NEAR(Ease(ease, 0.25f), expected, 1e-3);
}

}  // namespace
}  // namespace Chainkeep
