/*
 * Turns frame updates into battle time. While active, Tick adds the frame's length to the seconds
 * and emits it; Count builds the period and delay streams on those ticks.
 */
#include "battle/engine/battle_timer.h"

#include "platform/core/timers.h"

namespace Chainkeep {

BattleTimer::BattleTimer() {
  EveryUpdate().Subscribe(*this, [this] { Tick(); });
}

void BattleTimer::StartClock() {
  // The new subject is in place before the old one completes, so a listener that resubscribes on
  // completion joins the new stream.
  std::exchange(ticks, std::make_unique<Subject<float>>())->Complete();
  active = true;
  seconds = 0;
}

float BattleTimer::Pause() {
  active = false;
  return seconds;
}

Stream<> BattleTimer::EveryBattleSeconds(float period) const {
  if (period <= 0) throw std::invalid_argument("a battle timer's period must be above 0");
  return Count(period);
}

Stream<> BattleTimer::AfterBattleSeconds(float delay) const { return Count(delay).First(); }

void BattleTimer::Tick() {
  if (!active) return;
  const float deltaTime = Time::Delta();
  seconds += deltaTime;
  ticks->Emit(deltaTime);
}

Stream<> BattleTimer::Count(float period) const {
  return Stream<>([source = OnUpdate(), period](const Sink<Unit>& out) {
    const auto onTick = [out, period, count = 0.0f](float deltaTime) mutable {
      // The remainder carries over: with period 0.5, a tick of 1.25 emits twice and keeps 0.25. At
      // a delay of 0 the subtraction changes nothing, so only IsEnded stops the loop.
      for (count += deltaTime; count >= period && !out->IsEnded(); count -= period) out->Next({});
    };
    source.Feed(out, onTick, [out] { out->Complete(); });
  });
}

}  // namespace Chainkeep
