/*
 * Implements the handles through which callers set up and control timelines. Making a Tween starts
 * its timeline at once, and the setters then change fields that are read when the frame loop
 * advances it. They return a copy of the handle sharing the same timeline, so calls can be
 * chained. A Sequence keeps a cursor, joinAt, and hands added tweens to its timeline, which takes
 * over their driving.
 */
#include "platform/tween/tween.h"

#include "platform/tween/timeline.h"

namespace Chainkeep {
namespace {

using Detail::PropertyTimeline;
using Detail::SequenceTimeline;
using Detail::Timeline;

/// Sets one of the timeline's settings, if there is a timeline.
template <class T>
void Set(const std::shared_ptr<Timeline>& timeline, T Timeline::* setting, std::type_identity_t<T> value) {
  // Settings made after the end are dropped, so callbacks cleared by OnEnd are not stored again.
  if (timeline && !timeline->IsEnded()) (*timeline).*setting = std::move(value);
}

template <class Kind>
Kind& As(const std::shared_ptr<Timeline>& timeline) {
  // The timeline must not be null. The wrong kind throws std::bad_cast, as SetRelative does on an
  // active Sequence.
  return dynamic_cast<Kind&>(*timeline);
}

}  // namespace

Tween::Tween(Lifetime& owner, std::shared_ptr<Timeline> timeline) : timeline(std::move(timeline)) {
  this->timeline->Play(owner);
}

Tween::Tween(Lifetime& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
             float seconds)
    : Tween(owner, std::make_shared<PropertyTimeline>()) {
  auto& property = As<PropertyTimeline>(timeline);
  property.get = std::move(get);
  property.set = std::move(set);
  property.to = to;
  property.cycleSeconds = seconds;
  SetEase(EEase::outQuad);
}

Tween Tween::SetEase(EEase ease) const {
  return SetEase([ease](float progress) { return Ease(ease, progress); });
}

Tween Tween::SetEase(Curve curve) const {
  // The curve's whole range of keys is played over the tween's duration.
  const float lastTime = curve.keys.empty() ? 0 : curve.keys.back().time;
  // lastTime is read before the curve is moved from. With a last key at 2, progress 0.25 samples
  // time 0.5.
  return SetEase(
      [curve = std::move(curve), lastTime](float progress) { return curve.Evaluate(progress * lastTime); });
}

Tween Tween::SetEase(EaseFunction ease) const {
  Set(timeline, &Timeline::ease, std::move(ease));
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  Set(timeline, &Timeline::delay, seconds);
  return *this;
}

Tween Tween::SetLoops(int count, ELoop kind) const {
  // Any negative count loops forever, and 0 counts as 1.
  Set(timeline, &Timeline::loops, count < 0 ? LOOP_FOREVER : std::max(count, 1));
  Set(timeline, &Timeline::loopKind, kind);
  return *this;
}

Tween Tween::SetRelative() const {
  if (IsActive()) As<PropertyTimeline>(timeline).relative = true;
  return *this;
}

Tween Tween::UseRealTime() const {
  Set(timeline, &Timeline::realTime, true);
  return *this;
}

Tween Tween::BindTo(Lifetime& owner) const {
  if (IsActive()) owner.Bind(timeline);
  return *this;
}

// Swaps the ends: at 3 with target 10, it jumps to 10 and plays back to 3. A relative target of 2
// starts at 3 + 2 = 5, and the flag is cleared so that Show does not add the start again.
// SetRelative therefore has to come before From.
Tween Tween::From() const {
  if (!IsActive()) return *this;
  auto& property = As<PropertyTimeline>(timeline);
  const Vec4 present = property.get();
  const Vec4 target = std::exchange(property.to, present);
  return StartAt(std::exchange(property.relative, false) ? present + target : target);
}

Tween Tween::StartAt(Vec4 start) const {
  if (!IsActive()) return *this;
  auto& property = As<PropertyTimeline>(timeline);
  // With the start filled in, Show no longer reads the property when the tween begins.
  property.from = start;
  property.set(start);
  return *this;
}

Tween Tween::OnStart(Callback callback) const {
  Set(timeline, &Timeline::onStart, std::move(callback));
  return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
  Set(timeline, &Timeline::onUpdate, std::move(callback));
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  Set(timeline, &Timeline::onComplete, std::move(callback));
  return *this;
}

Tween Tween::OnKill(Callback callback) const {
  Set(timeline, &Timeline::onKill, std::move(callback));
  return *this;
}

bool Tween::IsActive() const { return timeline && !timeline->IsEnded(); }

void Tween::Kill(bool complete) const {
  if (timeline) timeline->Kill(complete);
}

Stream<> Tween::Ended() const {
  // A killed timeline has already emitted, so a late caller gets a fresh event. One ended by its
  // owner falls through to the completed subject.
  if (!timeline || timeline->wasKilled) return Just();
  return timeline->killed;
}

Sequence::Sequence(Lifetime& owner) : Tween(owner, std::make_shared<SequenceTimeline>()) {
  // Linear, so that the parts keep their own timing and ease.
  SetEase(EEase::linear);
}

// Moves joinAt to the present end. After 1 second of content, an appended tween starts at 1, and
// so does a Join that follows.
Sequence Sequence::Append(const Tween& tween) const {
  As<SequenceTimeline>(timeline).joinAt = timeline->cycleSeconds;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  return Insert(As<SequenceTimeline>(timeline).joinAt, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  if (IsActive() && tween.IsActive()) As<SequenceTimeline>(timeline).Insert(atSeconds, tween.timeline);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // The interval counts as the last appended part, so a following Join starts where the interval
  // starts, not after it.
  As<SequenceTimeline>(timeline).joinAt = timeline->cycleSeconds;
  timeline->cycleSeconds += seconds;
  return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
  As<SequenceTimeline>(timeline).joinAt = timeline->cycleSeconds;
  return InsertCallback(timeline->cycleSeconds, std::move(callback));
}

// The callback becomes the completion of a sequence of length 0 with the same owner. Insert takes
// away its driver, so it runs when this sequence reaches it and not by itself.
Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
  if (!IsActive()) return *this;
  // An empty sequence completes the moment it is reached.
  return Insert(atSeconds, Sequence(timeline->Owner()).OnComplete(std::move(callback)));
}

Tween DelayedCall(Lifetime& owner, float seconds, Tween::Callback action) {
  // The interval alone gives the sequence its length, and its completion runs the action.
  return Sequence(owner).AppendInterval(seconds).UseRealTime().OnComplete(std::move(action));
}

void KillTweens(Lifetime& owner, bool complete) {
  for (const auto& activity : owner.Activities()) {
    auto* timeline = dynamic_cast<Timeline*>(activity.get());
    // Activities of other kinds fail the cast. Nested parts are left to their sequence, whose own
    // kill reaches them.
    if (timeline && !timeline->IsNested()) timeline->Kill(complete);
  }
}

}  // namespace Chainkeep
