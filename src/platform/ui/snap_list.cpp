/*
 * Derives every child's place from one fractional index, the position. Drags and jumps write it
 * directly, while ScrollTo, which also serves the wheel and the end of a drag, slides it to a
 * whole index.
 */
#include "platform/ui/snap_list.h"

#include "platform/ui/scroll_view.h"

namespace Chainkeep {
namespace {

constexpr float SLIDE_SECONDS = 0.3f;
// In places of the list.
constexpr float SHORTEST_FLICK = 0.12f, LONGEST_OVERSHOOT = 0.3f;

}  // namespace

void SnapList::JumpTo(int index) {
  slide.Kill();
  selected = std::clamp(index, 0, LastIndex());
  MoveTo(static_cast<float>(selected));
  selectionChanged.Emit(selected);
}

void SnapList::ScrollTo(int index) {
  slide.Kill();
  // Set before the slide ends, so that another wheel notch meanwhile counts on from the target.
  selected = std::clamp(index, 0, LastIndex());
  slide =
      TweenValue(*this, position.Value(), selected, SLIDE_SECONDS, [this](float value) { MoveTo(value); });
  slide.SetEase(EEase::outCubic).UseRealTime();
  selectionChanged.Emit(selected);
}

void SnapList::MoveTo(float value) {
  position.Set(value);
  PlaceChildren();
}

void SnapList::PlaceChildren() {
  float places = -position.Value();
  for (Node& child : GetNode().Children()) child.SetAnchoredPosition(Step() * places++);
}

bool SnapList::WantsDrag(const PointerEvent& event) const { return RunsAlong(event, direction); }

void SnapList::OnBeginDrag(const PointerEvent&) {
  slide.Kill();
  dragStart = position.Value();
}

void SnapList::OnDrag(const PointerEvent& event) {
  const Vec2 way = event.In(GetNode()) - Vec2(GetNode().ToLocal(Vec3(event.pressPosition, 0)));
  // Projects the drag onto a step, in places: with a pitch of 200, 50 units to the left in a row
  // add 0.25.
  const float pulled = dragStart - glm::dot(way, Step()) / (pitch * pitch);
  MoveTo(std::clamp(pulled, -LONGEST_OVERSHOOT, static_cast<float>(LastIndex()) + LONGEST_OVERSHOOT));
}

void SnapList::OnEndDrag(const PointerEvent&) {
  const float moved = position.Value() - dragStart;
  int index = static_cast<int>(std::lround(position.Value()));
  // A short flick still turns one place: from 2 to 2.2 rounds back to 2, but 0.2 exceeds the
  // threshold, so the list goes to 3. ScrollTo clamps the result at the ends.
  if (index == selected && std::abs(moved) > SHORTEST_FLICK) index += moved > 0 ? 1 : -1;
  ScrollTo(index);
}

void SnapList::OnWheel(const PointerEvent& event) {
  if (event.delta.y != 0) ScrollTo(selected + (event.delta.y > 0 ? -1 : 1));
}

}  // namespace Chainkeep
