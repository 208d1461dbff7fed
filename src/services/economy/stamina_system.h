#pragma once

#include "data/parameters/constants.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// The stamina that a dungeon run costs. It comes back with the daily reset, a level-up or a purchase, never
/// with time. It starts on its first use, which must follow the login.
class StaminaSystem : public Tova::Singleton<StaminaSystem>, public Lifetime {
 public:
  static constexpr int StaminaMax = MAX_STAMINA;

  StaminaSystem();

  /// The present value at once, then each change.
  static const Stream<int>& ObserveCurrentStaminaChanged() { return Instance().currentStamina; }
  /// Raises it to the maximum, renews today's restores by video, and saves.
  static void Refill() { Instance().ApplyRefill(); }
  /// It may go above the maximum.
  static void Add(int amount, bool isSaveMain);
  /// Pays for one run and saves. False, with nothing changed, if there is too little.
  static bool TryConsumeDungeon();

 private:
  void ApplyRefill();
  void Change(int amount, bool isSaveMain);

  Reactive<int> currentStamina;
};

}  // namespace Chainkeep
