/*
 * Builds timed and conditional waits as streams polled in the current world's task phase, mostly
 * by one ticker that compares a clock with a due time.
 */
#include "platform/core/timers.h"

namespace Chainkeep {
namespace {

/// Emits each time `seconds` have passed on `clock`, counted from the subscription.
Stream<> Ticker(double (*clock)(), double seconds) {
  return Stream<>([=](const Sink<Unit>& sink) {
    auto tick = [=, start = Time::Frame(), due = clock() + seconds]() mutable {
      // The frame of the subscription never emits, even with zero `seconds`.
      if (Time::Frame() == start || clock() + Time::TOLERANCE < due) return;
      // Steps from the old due time, not from now, so late frames add no drift.
      due += seconds;
      sink->Next({});
    };
    World::Current().On(EPhase::tasks).Feed(sink, tick, {});
  });
}

}  // namespace

Stream<> Delay(float seconds) { return Interval(seconds).First(); }
Stream<> DelayReal(float seconds) { return Ticker(Time::Real, seconds).First(); }
Stream<> DelayFrames(int frames) { return DelayReal(static_cast<float>(frames) * Time::FIXED_STEP); }
Stream<> NextFrame() { return DelayFrames(1); }
Stream<> Interval(float seconds) { return Ticker(Time::Now, seconds); }

Stream<> WaitUntil(std::function<bool()> condition) {
  return Just().Concat(World::Current().On(EPhase::tasks)).First(std::move(condition));
}

}  // namespace Chainkeep
