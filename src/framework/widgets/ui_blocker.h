#pragma once

#include "platform/core/node.h"
#include "platform/ui/graphic.h"

namespace Chainkeep::Tova {

/// An invisible touch area.
class RaycastExtender final : public Graphic {
 public:
  RaycastExtender() { SetTouchable(true); }
  void Draw(DrawList&) const override {}
};

/// Keeps its node, which has a graphic, exactly over a target, to catch the touches meant for it.
class UIBlocker final : public Component {
 public:
  /// The blocker becomes the target's sibling.
  void SetTarget(Handle<Node> node) {
    target = std::move(node);
    if (target) GetNode().SetParent(*target->Parent());
  }

  bool EnableBlock() const { return GetNode().Require<Graphic>().IsTouchable(); }
  void SetEnableBlock(bool value) { GetNode().Require<Graphic>().SetTouchable(value); }

 private:
  void LateUpdate() override {
    if (!target) return;
    GetNode().SetPivot(target->Pivot()).SetSize(target->Size()).SetLocalScale(target->LocalScale());
    GetNode().SetLocalAngles(target->LocalAngles()).SetLocalPosition(target->LocalPosition());
  }

  Handle<Node> target;
};

}  // namespace Chainkeep::Tova
