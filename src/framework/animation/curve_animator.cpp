/*
 * Moves a node by running a coroutine that adds the frame time to `counter` and poses the node for
 * that moment. SetFrame does all the posing and works from the position and angle that Play
 * recorded, so Play has to come before it for offsets to start from the right place.
 */
#include "framework/animation/curve_animator.h"

#include "platform/core/node.h"
#include "platform/core/timers.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace Chainkeep::Tova {

void CurveAnimator::OnEnable() {
  if (playOnAwake) Play();
}

void CurveAnimator::Play() {
  // Ends a running play first. The node keeps its present pose, which becomes the base of the new
  // offsets.
  Stop();
  counter = 0;
  isStopOnLoopEnd = false;
  startPosition = GetNode().LocalPosition();
  startRotation = GetNode().LocalAngles().z;
  play = style == EStyle::Loop ? PlayLoop() : PlayOnce();
}

void CurveAnimator::Stop() {
  play = {};
  isPaused = false;
}

void CurveAnimator::SetFrame(float seconds) {
  // A duration of 0 counts as finished and shows the end pose, which also avoids a division by
  // zero.
  const float t = duration > 0 ? Clamp01(seconds / duration) : 1;
  // Progress passes through the channel's own curve first, and the result through the shared
  // easing.
  const auto factor = [&](const Curve& curve) { return Easing::Evaluate(easingType, curve.Evaluate(t)); };
  const auto value = [&](const CurveChannel<float>& channel) {
    return Lerp(channel.from, channel.to, factor(channel.curve));
  };

  Node& node = GetNode();
  if (position) {
    node.SetLocalPosition(startPosition + Lerp(position->from, position->to, factor(position->curve)));
  }
  if (rotation) node.SetLocalAngles({0, 0, startRotation + value(*rotation)});
  if (scale) {
    node.SetLocalScale(scaleY ? Vec3(value(*scale), value(*scaleY), node.LocalScale().z)
                              : Vec3(value(*scale)));
  }
  // Clamped because elastic curves pass 1; position, rotation and scale may overshoot, but a
  // colour may not.
  if (color) ShowColor(Lerp(color->from, color->to, Clamp01(factor(color->curve))));
}

void CurveAnimator::ShowColor(Color tint) const {
  for (Component& component : GetNode().Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) graphic->SetTint(tint);
    if (auto* group = dynamic_cast<CanvasGroup*>(&component)) group->SetAlpha(tint.a);
  }
}

Task<> CurveAnimator::PlayOnce() {
  do {
    if (!isPaused) {
      counter += Time::Delta();
      ShowCounter();
    }
    co_await NextFrame();
  } while (counter + Time::TOLERANCE < duration);
  Stop();
  onComplete.Emit();
  if (inactiveOnEnd) GetNode().SetActive(false);
}

Task<> CurveAnimator::PlayLoop() {
  for (;; co_await NextFrame()) {
    // `continue` still reaches the NextFrame in the loop header, so a paused loop waits instead of
    // spinning.
    if (isPaused) continue;
    counter += Time::Delta();
    const bool wraps = counter > duration;
    const bool isLast = wraps && std::exchange(isStopOnLoopEnd, false);
    // The excess carries into the next cycle: with a duration of 1, a counter of 1.15 becomes
    // 0.15. The last cycle stays on the duration to show its end pose.
    if (wraps) counter = isLast || duration <= 0 ? duration : std::fmod(counter, duration);
    ShowCounter();
    if (isLast) break;
  }
}

}  // namespace Chainkeep::Tova
