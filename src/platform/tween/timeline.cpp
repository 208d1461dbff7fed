/*
 * Plays animations by seeking moments in time. Advance, run in the tweens phase, adds up elapsed
 * time and calls Seek, which works out the loop and hands an eased blend to Show. There a property
 * sets its value, while a sequence seeks its parts. A nested part has no driver to kill it at its
 * end, so it can be played again while the sequence lasts.
 */
#include "platform/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "platform/core/world.h"

namespace Chainkeep::Detail {
namespace {

constexpr auto TOLERANCE = static_cast<float>(Time::TOLERANCE);

}  // namespace

void Timeline::Play(Lifetime& newOwner) {
  owner = newOwner;
  World& world = World::Current();
  // The subscription keeps the timeline alive until it is disposed.
  driver = world.On(EPhase::tweens).Subscribe(world, [self = shared_from_this()] { self->Advance(); });
  newOwner.Bind(shared_from_this());
}

float Timeline::Length() const {
  if (loops == LOOP_FOREVER) return std::numeric_limits<float>::infinity();
  return delay + cycleSeconds * static_cast<float>(loops);
}

void Timeline::Advance() {
  elapsed += realTime ? Time::FIXED_STEP : Time::Delta();
  if (elapsed + TOLERANCE >= delay) Seek(elapsed, true);
  if (atEnd) Kill(false);
}

void Timeline::Seek(float time, bool loud) {
  if (IsEnded()) return;
  if (!std::exchange(begun, true) && loud) Run(onStart);

  const bool finished = time + TOLERANCE >= Length();
  // With a delay of 1 and 3 loops of 2 seconds, time 4 gives 1.5: cycle 1, half way. The end at 7
  // gives 3, shown as cycle 2 at progress 1.
  const float cycles =
      finished ? static_cast<float>(loops) : std::max(time - delay, 0.0f) / std::max(cycleSeconds, TOLERANCE);
  const int newCycle = static_cast<int>(cycles) - (finished ? 1 : 0);
  const auto show = [&](int index, float progress) {
    const bool backwards = loopKind == ELoop::yoyo && index % 2 == 1;
    if (!IsEnded()) Guarded(owner, [&] { Show(ease(backwards ? 1 - progress : progress), loud); });
  };
  // Shows the old cycle's end first, so that parts a long frame would skip still complete.
  if (newCycle > cycle) {
    show(cycle, 1);
    if (loopKind == ELoop::restart) Rewind();
  }
  cycle = newCycle;
  show(cycle, cycles - static_cast<float>(cycle));
  if (time < 0) Rewind();

  if (loud) Run(onUpdate);
  // Seeking an earlier moment clears atEnd, so a nested part can complete again in the next loop.
  if (!std::exchange(atEnd, finished) && finished && loud) Run(onComplete);
}

void Timeline::Kill(bool complete) {
  if (IsEnded()) return;
  // Ending disposes the driver, whose reference may be the last one.
  const auto keepAlive = shared_from_this();
  if (complete && loops != LOOP_FOREVER && !atEnd) {
    Seek(Length(), false);
    Run(onComplete);
    if (IsEnded()) return;
  }
  // Set before End, so that OnEnd leaves the stream for this method to emit on and complete.
  wasKilled = true;
  const auto lastCallback = onKill;
  End();
  if (lastCallback) Guarded(owner, lastCallback);
  killed.Emit();
  killed.Complete();
}

void Timeline::OnEnd() {
  driver.Dispose();
  onStart = onUpdate = onComplete = onKill = nullptr;  // They often hold this very tween.
  if (!wasKilled) killed.Complete();
}

// By value, since the callback may end the tween and so clear the original.
void Timeline::Run(Tween::Callback callback) const {
  if (callback) Guarded(owner, callback);
}

// The first showing fixes the start and resolves a relative target; later loops reuse both.
void PropertyTimeline::Show(float blend, bool) {
  if (!from) from = get();
  if (std::exchange(relative, false)) to += *from;
  set(blend == 1 ? to : Lerp(*from, to, blend));
}

void SequenceTimeline::Insert(float start, std::shared_ptr<Timeline> part) {
  part->Nest();
  // An endless part would make the sequence's cycle infinite.
  if (part->loops == LOOP_FOREVER) part->loops = 1;
  // Measured while the delay still counts: start 2, delay 0.5 and a cycle of 1 give begin 2.5 and
  // end 3.5.
  const float end = start + part->Length();
  cycleSeconds = std::max(cycleSeconds, end);
  // A part is left alone until its delay is over, so that it reads its start value only then.
  const float begin = start + std::exchange(part->delay, 0);
  entries.insert(std::ranges::upper_bound(entries, begin, {}, &Entry::start), {begin, end, std::move(part)});
}

void SequenceTimeline::OnEnd() {
  Timeline::OnEnd();
  // After a kill the parts run their onKill too; when the owner ended the sequence they end
  // silently.
  for (const Entry& entry : entries) wasKilled ? entry.part->Kill(false) : entry.part->End();
}

void SequenceTimeline::Show(float blend, bool loud) { MoveTo(Clamp01(blend) * cycleSeconds, loud); }

void SequenceTimeline::Rewind() { MoveTo(BEFORE_START, false); }

void SequenceTimeline::MoveTo(float time, bool loud) {
  const float previous = std::exchange(position, time);
  const auto reached = [](float moment, float mark) { return moment + TOLERANCE >= mark; };
  if (time >= previous) {
    for (const auto& [start, end, part] : entries) {
      // A callback may have killed this sequence, or completed it and so moved it on.
      if (IsEnded() || position != time || !reached(time, start)) break;
      // Parts that were already over are passed by, so a callback of no length runs once as time
      // crosses it.
      if (!reached(previous, end)) part->Seek(std::max(time - start, 0.0f), loud);
    }
  } else {
    // Runs from the last part to the first, so that where parts share a property the earliest has
    // the final say.
    for (const auto& [start, end, part] : entries | std::views::reverse) {
      if (reached(previous, start) && !reached(time, end)) part->Seek(time - start, false);
    }
  }
}

}  // namespace Chainkeep::Detail
