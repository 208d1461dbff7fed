/*
 * Builds tweens that read and write a node's transform through pairs of member functions. The
 * public functions pass such a pair to Animate or Shake, which wrap it in accessors for
 * TweenProperty or TweenValue; TweenRotate builds its own getter. The node is both target and
 * owner, so a tween stops with the node its accessors point to.
 */
#include "platform/tween/node_tweens.h"

#include <cmath>

#include "platform/core/random.h"

namespace Chainkeep {
namespace {

template <class Vector>
struct Property {
  Vector (Node::*get)() const;
  Node& (Node::*set)(Vector);
};

constexpr Property<Vec3> LOCAL_POSITION{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec3> WORLD_POSITION{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr Property<Vec2> ANCHORED_POSITION{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property<Vec3> SCALE{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property<Vec3> ANGLES{&Node::LocalAngles, &Node::SetLocalAngles};

template <class Vector>
Tween Animate(Node& node, Property<Vector> property, Vector to, float seconds) {
  return TweenProperty(node, std::bind_front(property.get, &node), std::bind_front(property.set, &node), to,
                       seconds);
}

template <class Vector>
Tween Animate(Node& node, Property<Vector> property, EAxis axis, float to, float seconds) {
  const int index = static_cast<int>(axis);
  const auto get = [=, &node] { return (node.*property.get)()[index]; };
  const auto set = [=, &node](float value) {
    // Reads the vector afresh at each step, so another tween can move the other axes meanwhile.
    Vector vector = (node.*property.get)();
    vector[index] = value;
    (node.*property.set)(vector);
  };
  return TweenProperty(node, get, set, to, seconds);
}

// Lays out offsets from rest with a zero at both ends, then slides through them. For 0.5 seconds
// at 10 a second there are 5 swings and 6 offsets, the middle four scaled by 1, 0.8, 0.6 and 0.4.
Tween Shake(Node& node, Property<Vec3> property, Vec3 strength, float seconds, int swingsPerSecond) {
  // With a single swing the loop below would fill no offset and nothing would move.
  const int swings = std::max(2, static_cast<int>(seconds * static_cast<float>(swingsPerSecond)));
  std::vector<Vec3> offsets(swings + 1, Vec3(0));
  const auto reach = [] { return Random::Looks().Range(0.6f, 1); };
  Vec3 side(1, Random::Looks().Next(0, 2) * 2 - 1, Random::Looks().Next(0, 2) * 2 - 1);
  for (int i = 1; i < swings; ++i) {
    // The flip puts neighbouring offsets on opposite sides of rest.
    side = -side;
    offsets[i] = strength * side * Vec3{reach(), reach(), reach()} * (1 - static_cast<float>(i - 1) / swings);
  }

  auto show = [=, &node, rest = std::optional<Vec3>()](float swing) mutable {
    // Read at the first showing, so a delayed shake starts from where the node is by then.
    if (!rest) rest = (node.*property.get)();
    // At the end swing equals swings; the clamp keeps index + 1 within offsets, and a blend of 1
    // lands on rest.
    const int index = std::clamp(static_cast<int>(swing), 0, swings - 1);
    (node.*property.set)(*rest + Lerp(offsets[index], offsets[index + 1], swing - static_cast<float>(index)));
  };
  // The value counts swings, so linear ease gives them equal time.
  return TweenValue(node, 0.0f, static_cast<float>(swings), seconds, show).SetEase(EEase::linear);
}

}  // namespace

Tween TweenLocalMove(Node& node, Vec3 to, float seconds) {
  return Animate(node, LOCAL_POSITION, to, seconds);
}

Tween TweenLocalMove(Node& node, EAxis axis, float to, float seconds) {
  return Animate(node, LOCAL_POSITION, axis, to, seconds);
}

Tween TweenWorldMove(Node& node, Vec3 to, float seconds) {
  return Animate(node, WORLD_POSITION, to, seconds);
}

Tween TweenWorldMove(Node& node, EAxis axis, float to, float seconds) {
  return Animate(node, WORLD_POSITION, axis, to, seconds);
}

Tween TweenAnchoredMove(Node& node, Vec2 to, float seconds) {
  return Animate(node, ANCHORED_POSITION, to, seconds);
}

Tween TweenAnchoredMove(Node& node, EAxis axis, float to, float seconds) {
  return Animate(node, ANCHORED_POSITION, axis, to, seconds);
}

Tween TweenScale(Node& node, Vec3 to, float seconds) { return Animate(node, SCALE, to, seconds); }

Tween TweenScale(Node& node, float to, float seconds) { return TweenScale(node, Vec3(to), seconds); }

Tween TweenScale(Node& node, EAxis axis, float to, float seconds) {
  return Animate(node, SCALE, axis, to, seconds);
}

Tween TweenRotate(Node& node, Vec3 toDegrees, float seconds) {
  // Reads the start as the equal angles that lie within half a turn of the target.
  const auto get = [&node, toDegrees] {
    const Vec3 angles = node.LocalAngles();
    // From 350 to 10 degrees, round(-340 / 360) is -1, so the start reads as -10 and the turn is
    // 20 degrees.
    return angles + 360.0f * glm::round((toDegrees - angles) / 360.0f);
  };
  return TweenProperty(node, get, std::bind_front(ANGLES.set, &node), toDegrees, seconds);
}

Tween TweenSpin(Node& node, Vec3 toDegrees, float seconds) {
  return Animate(node, ANGLES, toDegrees, seconds);
}

Tween ShakePosition(Node& node, Vec3 strength, float seconds, int swingsPerSecond) {
  return Shake(node, LOCAL_POSITION, strength, seconds, swingsPerSecond);
}

Tween ShakeRotation(Node& node, Vec3 strengthDegrees, float seconds, int swingsPerSecond) {
  return Shake(node, ANGLES, strengthDegrees, seconds, swingsPerSecond);
}

}  // namespace Chainkeep
