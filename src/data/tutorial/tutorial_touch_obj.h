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
    hand.SetLocalPosition(hand.LocalPosition() + Vec3(OFFSET, 0));
  }

  static constexpr Vec2 OFFSET{50, 50};

 private:
  Handle<Node> followObj;
};

}  // namespace Chainkeep
