/*
 * Keeps the stored stamina and the observed value in step: refills, additions and dungeon costs
 * all pass through Change, which writes the save data before it tells observers.
 */
#include "services/economy/stamina_system.h"

#include "data/save/save_data.h"
#include "services/economy/daily_reset_timer.h"

namespace Chainkeep {

StaminaSystem::StaminaSystem() : currentStamina(SaveData::Data().CurrentStamina()) {
  DailyResetTimer::ObserveReset().Subscribe(*this, [this] { ApplyRefill(); });
}

void StaminaSystem::ApplyRefill() {
  SaveData::Data().CountDailyRestoreStaminaByAds() = MAX_DAILY_RESTORE_STAMINA_BY_ADS;
  // Clamped at 0 so that a surplus survives. Were the maximum 60, a player with 45 would gain 15
  // and one with 80 would keep 80.
  Change(std::max(0, StaminaMax - SaveData::Data().CurrentStamina()), true);
}

void StaminaSystem::Add(int amount, bool isSaveMain) { Instance().Change(amount, isSaveMain); }

bool StaminaSystem::TryConsumeDungeon() {
  StaminaSystem& self = Instance();  // First, since starting it may refill.
  if (SaveData::Data().CurrentStamina() < DUNGEON_STAMINA_CONSUMPTION) return false;
  self.Change(-DUNGEON_STAMINA_CONSUMPTION, true);
  return true;
}

void StaminaSystem::Change(int amount, bool isSaveMain) {
  const int stamina = SaveData::Data().CurrentStamina() += amount;
  if (isSaveMain) SaveData::TrySaveMain();
  currentStamina.Set(stamina);
}

}  // namespace Chainkeep
