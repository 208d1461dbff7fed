/*
 * Raises the cannon, launches its bullets as overlapping tasks and lowers it once the last has
 * hit. Fire never raises the cannon itself, so Show goes first, as in ShowAndFire.
 */
#include "battle/engine/sides/full_combo_cannon.h"

#include "battle/engine/battle.h"
#include "data/parameters/parameters.h"

namespace Chainkeep {

void FullComboCannon::Init() {
  Renew();
  increaseOffence = 0;
  isRaised.Set(false);
}

float FullComboCannon::Offence() const {
  return leader.Status().cannonOffence * Parameters::Instance().fullComboOffenceRatio;
}

Task<> FullComboCannon::Show() {
  isRaised.Set(true);
  co_await Delay(RAISE_SECONDS);
}

Task<> FullComboCannon::Fire() {
  for (int bullet = 0; bullet < NUM_BULLETS - 1; ++bullet) {
    Spawn(*this, Launch(bullet));
    co_await Delay(BULLET_INTERVAL);
  }
  // Only the last bullet is awaited: launches at 0, 0.2 and 0.4 s hit at 0.9, 1.1 and 1.3 s, so
  // the other two have landed by then.
  co_await Launch(NUM_BULLETS - 1);
  isRaised.Set(false);
}

Task<> FullComboCannon::ShowAndFire() {
  co_await Show();
  co_await Fire();
}

Task<> FullComboCannon::Launch(int bullet) {
  constexpr float SOUND_DELAY = 0.3f;
  bulletLaunched.Emit(bullet);
  co_await Delay(SOUND_DELAY);
  leader.GetBattle().View().PlaySe("fullComboAttack");
  co_await Delay(BULLET_DELAY + BULLET_FLIGHT - SOUND_DELAY);
  leader.Opponent().Damage(Offence() + increaseOffence, nullptr, leader.GetTeam(), 0);
}

}  // namespace Chainkeep
