/*
 * Scrolls by moving the content, whose anchored position is the one record of the offset. A drag
 * starts a subscription that measures the speed each frame and, once the finger is up, coasts
 * until the content rests. SetOffset ends that motion, except during a drag, and clamps to the
 * ends; OnDrag and Coast bypass it to overshoot.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/timers.h"
#include "platform/ui/input.h"

namespace Chainkeep {
namespace {

constexpr float WHEEL_STEP = 110;
constexpr float REST_SPEED = 15;
/// The share of the finger's way that the content follows beyond an end.
constexpr float OVERSHOOT_GIVE = 0.35f;
// The shares that are left after one frame.
constexpr float SPEED_KEPT = 0.92f, SPEED_KEPT_BEYOND_END = 0.4f, OVERSHOOT_KEPT = 0.65f;

}  // namespace

bool RunsAlong(const PointerEvent& drag, EDirection direction) {
  const Vec2 way = glm::abs(drag.position - drag.pressPosition);
  return way[AxisOf(direction)] >= way[1 - AxisOf(direction)];
}

ScrollView::ScrollView(Node& content, EDirection direction) : content(content), direction(direction) {
  const bool vertical = direction == EDirection::vertical;
  content.SetPivot(Anchor::TOP_LEFT);
  content.SetAnchors(vertical ? Anchor::TOP_LEFT : Anchor::BOTTOM_LEFT,
                     vertical ? Anchor::TOP_RIGHT : Anchor::TOP_LEFT);
  // Across the scroll the anchors span the parent, so a delta of 0 there gives the parent's
  // breadth; along it the content keeps its own.
  content.SetSizeDelta(content.SizeDelta() * (vertical ? Vec2(0, 1) : Vec2(1, 0)));
}

float ScrollView::Along(Vec2 distance) const {
  // Content moves up or left as the offset grows: a move of (-30, 0) in a horizontal view adds 30.
  return direction == EDirection::vertical ? distance.y : -distance.x;
}

float ScrollView::Offset() const { return Along(content.AnchoredPosition()); }

float ScrollView::MaxOffset() const {
  return std::max(0.0f, (content.Size() - GetNode().Size())[AxisOf(direction)]);
}

void ScrollView::MoveContent(float offset) {
  content.SetAnchoredPosition(direction == EDirection::vertical ? Vec2(0, offset) : Vec2(-offset, 0));
}

void ScrollView::SetOffset(float offset) {
  // A drag needs the subscription to measure its speed and to coast after the release.
  if (!dragging) motion.Dispose();
  pulledOffset = std::clamp(offset, 0.0f, MaxOffset());
  MoveContent(pulledOffset);
}

float ScrollView::NormalizedPosition() const {
  const float share = MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
  return direction == EDirection::vertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
  SetOffset(MaxOffset() * (direction == EDirection::vertical ? 1 - position : position));
}

void ScrollView::Reveal(const Node& node) {
  const Rect target = node.WorldRect(), view = GetNode().LocalRect();
  const Vec2 min = GetNode().ToLocal(Vec3(target.min, 0)), max = GetNode().ToLocal(Vec3(target.Max(), 0));
  // A node whose top is at 130 in a view that ends at 100 gives a shift of -30, so the offset
  // falls by 30.
  const Vec2 shift = glm::max(view.min - min, Vec2(0)) + glm::min(view.Max() - max, Vec2(0));
  SetOffset(Offset() + Along(shift));
}

void ScrollView::KeepInRange() {
  if (!motion.IsActive()) SetOffset(Offset());
}

void ScrollView::OnDisable() {
  // Cleared first, or SetOffset would leave the motion running.
  dragging = false;
  SetOffset(Offset());
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging = true;
  pulledOffset = lastOffset = Offset();
  speed = 0;
  motion.Dispose();
  motion = EveryUpdate().Subscribe(*this, [this] { dragging ? MeasureSpeed() : Coast(); });
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  pulledOffset += Along(event.In(GetNode()) - Vec2(GetNode().ToLocal(Vec3(event.position - event.delta, 0))));
  // Only the shown offset is damped: a pull to -100 shows -35, while pulledOffset stays -100 and
  // the resistance does not compound from event to event.
  MoveContent(Lerp(std::clamp(pulledOffset, 0.0f, MaxOffset()), pulledOffset, OVERSHOOT_GIVE));
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging = false; }

void ScrollView::OnWheel(const PointerEvent& event) { SetOffset(Offset() - event.delta.y * WHEEL_STEP); }

void ScrollView::MeasureSpeed() {
  const float moved = Offset() - std::exchange(lastOffset, Offset());
  // Smoothed, so that one still frame before the release does not kill a flick: 1000 falls to 400,
  // not to 0.
  speed = Lerp(speed, moved / Time::FIXED_STEP, 0.6f);
}

void ScrollView::Coast() {
  // A press stops the coasting, but content beyond an end still springs back below.
  if (Service<Input>().WasPressed()) speed = 0;
  const float offset = Offset() + speed * Time::FIXED_STEP;
  const float inRange = std::clamp(offset, 0.0f, MaxOffset());
  speed *= offset == inRange ? SPEED_KEPT : SPEED_KEPT_BEYOND_END;
  MoveContent(Lerp(inRange, offset, OVERSHOOT_KEPT));
  // Both tests are needed, since content can be slow and still far beyond an end.
  if (std::abs(speed) < REST_SPEED && std::abs(offset - inRange) < 1) SetOffset(inRange);
}

}  // namespace Chainkeep
