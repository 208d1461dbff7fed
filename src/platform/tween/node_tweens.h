#pragma once

#include "platform/core/node.h"
#include "platform/tween/tween.h"

// Ready-made tweens. Each is owned by what it animates, so KillTweens(node) stops a node's moves.
namespace Chainkeep {

enum class EAxis { x, y, z };

Tween TweenLocalMove(Node& node, Vec3 to, float seconds);
Tween TweenLocalMove(Node& node, EAxis axis, float to, float seconds);
Tween TweenWorldMove(Node& node, Vec3 to, float seconds);
Tween TweenWorldMove(Node& node, EAxis axis, float to, float seconds);
Tween TweenAnchoredMove(Node& node, Vec2 to, float seconds);
Tween TweenAnchoredMove(Node& node, EAxis axis, float to, float seconds);
Tween TweenScale(Node& node, Vec3 to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);
Tween TweenScale(Node& node, EAxis axis, float to, float seconds);

/// Turns to the local Euler angles the short way round.
Tween TweenRotate(Node& node, Vec3 toDegrees, float seconds);
/// Turns through the plain difference of the angles, so 720 degrees are two full turns.
Tween TweenSpin(Node& node, Vec3 toDegrees, float seconds);

/// Shakes die down and end where they began. `strength` is the first swing's reach per axis.
Tween ShakePosition(Node& node, Vec3 strength, float seconds, int swingsPerSecond = 10);
Tween ShakeRotation(Node& node, Vec3 strengthDegrees, float seconds, int swingsPerSecond = 10);

/// For any component with Tint() and SetTint().
template <class Target>
Tween TweenColor(Target& target, Color to, float seconds) {
  return TweenProperty(
      target, [&target] { return target.Tint(); }, [&target](Color color) { target.SetTint(color); }, to,
      seconds);
}

/// For any component with Alpha() and SetAlpha().
template <class Target>
Tween TweenAlpha(Target& target, float to, float seconds) {
  return TweenProperty(
      target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to,
      seconds);
}

}  // namespace Chainkeep
