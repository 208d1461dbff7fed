#pragma once

#include "platform/ui/layout.h"
#include "platform/ui/pointer.h"

namespace Chainkeep {

/// Whether a drag runs more along that direction than across it.
bool RunsAlong(const PointerEvent& drag, EDirection direction);

/// Scrolls a child, the content, through its own rectangle by drag and wheel, with inertia and a springy
/// overshoot. The content is as wide as a vertical view and as high as a horizontal one; its length is its
/// own, usually that of a layout that fits its children. Add a Clip to hide what is outside.
class ScrollView final : public Component, public IDragHandler, public IWheelHandler {
 public:
  explicit ScrollView(Node& content, EDirection direction = EDirection::vertical);

  Node& Content() const { return content; }

  /// Units scrolled from the top or the left. The setters stop any motion and keep within the content.
  float Offset() const;
  void SetOffset(float offset);
  /// 0 at the bottom or the left, 1 at the top or the right.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  /// Scrolls as little as will bring a node of the content into view.
  void Reveal(const Node& node);

  void OnRectChanged() override { KeepInRange(); }
  void OnChildrenChanged() override { KeepInRange(); }
  void OnDisable() override;
  bool WantsDrag(const PointerEvent& event) const override { return RunsAlong(event, direction); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 private:
  float MaxOffset() const;
  /// A distance in local space as a change of the offset.
  float Along(Vec2 distance) const;
  void MoveContent(float offset);
  void KeepInRange();
  void MeasureSpeed();
  void Coast();

  Node& content;
  EDirection direction;
  bool dragging = false;
  /// Where the drag would have taken the offset if the ends did not resist.
  float pulledOffset = 0;
  float lastOffset = 0;
  /// Units per second.
  float speed = 0;
  /// The work of each frame, while it moves.
  Subscription motion;
};

}  // namespace Chainkeep
