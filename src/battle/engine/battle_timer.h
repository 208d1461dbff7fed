#pragma once

#include <memory>

#include "platform/core/stream.h"

namespace Chainkeep {

/// A battle's one time base. Mana, waves, statuses and the step itself hang on its ticks, so pausing it
/// freezes them all while the screen goes on. It ticks in the update phase with the frame's scaled length,
/// and its listeners run in the order in which they subscribed.
class BattleTimer final : public Lifetime {
 public:
  BattleTimer();

  /// Starts from 0 seconds. Every stream taken before is completed.
  void StartClock();
  /// Both return the seconds counted so far.
  float Pause();
  float Stop() { return Pause(); }
  void Resume() { active = true; }

  bool IsActive() const { return active; }
  float Seconds() const { return seconds; }
  /// 1, 2 or 4. Animations divide their durations by it; the clock itself runs no faster.
  int BattleSpeedScale() const { return battleSpeedScale; }
  void SetBattleSpeedScale(int scale) { battleSpeedScale = scale; }

  Stream<float> OnUpdate() const { return *ticks; }
  /// Emits once per period, counted from the subscription; several times in a tick that spans several.
  Stream<> EveryBattleSeconds(float period) const;
  Stream<> AfterBattleSeconds(float delay) const;

 private:
  void Tick();
  Stream<> Count(float period) const;

  std::unique_ptr<Subject<float>> ticks = std::make_unique<Subject<float>>();
  bool active = false;
  float seconds = 0;
  int battleSpeedScale = 1;
};

}  // namespace Chainkeep
