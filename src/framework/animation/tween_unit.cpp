/*
 * Builds tweens from coroutines: each one is spawned on its target, reads its start value when
 * created and sets the node once per frame. The handle and the coroutine share a State, through
 * which a completion callback can be added after the motion has begun.
 */
#include "framework/animation/tween_unit.h"

#include "platform/core/timers.h"

namespace Chainkeep::Tova {
namespace {

using Setter = Node& (Node::*)(Vec3);

/// Ends on exactly `to`, whatever the curve ends on.
Task<> Blend(Node& node, Setter set, Vec3 from, Vec3 to, float duration, Easing::EType type) {
  co_await EaseOver(duration, type, [&](float k) { (node.*set)(Lerp(from, to, k)); });
  (node.*set)(to);
}

}  // namespace

TweenUnit::TweenUnit(Lifetime& target, Task<> motion) { Spawn(target, Run(state, std::move(motion))); }

// Holds its own share of the state, since the TweenUnit handle is often a temporary that is gone
// long before the motion ends.
Task<> TweenUnit::Run(std::shared_ptr<State> state, Task<> motion) {
  co_await motion;
  state->finished = true;
  if (state->completeCallback) std::exchange(state->completeCallback, nullptr)();
}

TweenUnit TweenUnit::OnComplete(std::function<void()> callback) const {
  state->completeCallback = std::move(callback);
  // A motion that has already finished will not look for a callback again, so it is run here at
  // once. Clearing it first keeps it from running twice.
  if (state->finished && state->completeCallback) std::exchange(state->completeCallback, nullptr)();
  return *this;
}

Task<> EaseOver(float duration, Easing::EType type, std::function<void(float)> show) {
  // The first step is taken before any wait, so a duration of 0 shows the end value and returns
  // within the same frame.
  for (float t = 0;; co_await NextFrame()) {
    t = AdvanceProgress(t, Time::Delta(), duration);
    // Clamping cuts off overshoot: a curve value of 1.198 is shown as 1.
    show(Clamp01(Easing::Evaluate(type, t)));
    if (t == 1) break;
  }
}

TweenUnit TwWait(float duration) {
  // With no target node, the wait belongs to the manager. The duration is a parameter, not a
  // capture, because a coroutine copies its parameters, while captures would die with the
  // temporary lambda.
  return {TweenManager::Instance(), [](float seconds) -> Task<> { co_await Delay(seconds); }(duration)};
}

TweenUnit TwScale(Node& node, Vec3 to, float duration, Easing::EType type) {
  return {node, Blend(node, &Node::SetLocalScale, node.LocalScale(), to, duration, type)};
}

TweenUnit TwMove(Node& node, Vec3 to, float duration, Easing::EType type) {
  return {node, Blend(node, &Node::SetLocalPosition, node.LocalPosition(), to, duration, type)};
}

TweenUnit TwMoveGlobal(Node& node, Vec3 to, float duration, Easing::EType type) {
  return {node, Blend(node, &Node::SetWorldPosition, node.WorldPosition(), to, duration, type)};
}

TweenUnit TwRotate(Node& node, Vec3 toAngles, float duration) {
  // Only the start is wrapped into 0 to 360. An angle of -90 starts as 270, so a turn to 0 goes
  // down through 270 degrees, not up through 90.
  const Vec3 from = glm::mod(node.LocalAngles(), 360.0f);
  return {node, Blend(node, &Node::SetLocalAngles, from, toAngles, duration, Easing::EType::linear)};
}

TweenUnit TwScale(Node& node, Vec3 from, Vec3 to, float duration) {
  // The start is written to the node first, and the shorter overload then reads it back as its
  // `from`.
  return TwScale(node.SetLocalScale(from), to, duration);
}

TweenUnit TwMove(Node& node, Vec3 from, Vec3 to, float duration) {
  return TwMove(node.SetLocalPosition(from), to, duration);
}

TweenUnit TwMoveGlobal(Node& node, Vec3 from, Vec3 to, float duration) {
  return TwMoveGlobal(node.SetWorldPosition(from), to, duration);
}

TweenUnit TwRotate(Node& node, Vec3 fromAngles, Vec3 toAngles, float duration) {
  return TwRotate(node.SetLocalAngles(fromAngles), toAngles, duration);
}

}  // namespace Chainkeep::Tova
