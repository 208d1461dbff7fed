#pragma once

#include "platform/core/node.h"

namespace Chainkeep {

/// The hand that says "tap here". It keeps to the upper right of the middle of what it follows.
class TutorialTouchObj final : public Component {
 public:
  explicit TutorialTouchObj(Node& followObj) : followObj(followObj) {}

  void LateUpdate() override {
    if (!followObj) return;
    Node& hand = GetNode().SetWorldPosition(followObj->WorldPosition());
    const Vec3 at = hand.LocalPosition();
    // Next to the right edge the hand comes from the left, mirrored, so that none of it is cut off.
    const float side = at.x + REACH > hand.Parent()->Size().x * 0.5f ? -1.0f : 1.0f;
    hand.SetLocalScale({side, 1, 1});
    hand.SetLocalPosition(at + Vec3(OFFSET.x * side, OFFSET.y, 0));
  }

  static constexpr Vec2 OFFSET{50, 50};
  /// How far right of the point the hand's picture reaches.
  static constexpr float REACH = 150;

 private:
  Handle<Node> followObj;
};

}  // namespace Chainkeep
