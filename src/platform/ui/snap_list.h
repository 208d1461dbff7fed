#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer.h"

namespace Chainkeep {

/// A carousel of its node's children, `pitch` units apart, which always comes to rest with one of them, the
/// selected one, at the node's origin.
class SnapList final : public Component, public IDragHandler, public IWheelHandler {
 public:
  SnapList(EDirection direction, float pitch) : direction(direction), pitch(pitch) {}

  int SelectedIndex() const { return selected; }
  /// Both clamp the index, and emit SelectionChanged even if it is the selected one.
  void JumpTo(int index);
  void ScrollTo(int index);
  const Stream<int>& SelectionChanged() const { return selectionChanged; }
  /// The fractional index at the origin, now and whenever it changes. Child i is `i - position` places off.
  const Reactive<float>& Position() const { return position; }

  void OnEnable() override { MoveTo(static_cast<float>(selected)); }
  void OnDisable() override { slide.Kill(); }
  void OnChildrenChanged() override { PlaceChildren(); }
  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 private:
  int LastIndex() const { return std::max(0, GetNode().ChildCount() - 1); }
  /// From one child to the next.
  Vec2 Step() const { return direction == EDirection::horizontal ? Vec2(pitch, 0) : Vec2(0, -pitch); }
  void MoveTo(float value);
  void PlaceChildren();

  EDirection direction;
  float pitch;
  int selected = 0;
  float dragStart = 0;
  Reactive<float> position;
  Tween slide;
  Subject<int> selectionChanged;
};

}  // namespace Chainkeep
