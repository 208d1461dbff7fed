/*
 * Gives a box two pools of hit points, hp for the player's hits and secondHp for all others; the
 * first to run out decides who is credited.
 */
#include "battle/engine/fighters/scrambled_battle_fighter.h"

namespace Chainkeep {

void ScrambledBattleFighter::Set(int combo) {
  BattleFighter::Set(combo);
  secondHp = maxHP;
  View().AddSecondHpBar(secondHp, maxHP);
}

void ScrambledBattleFighter::Damage(float damage, IDamagable* counterTarget, ETeam attackTeam, float) {
  if (!IsLive()) return;
  damage = damageFilter.Calc(damage);
  float& pool = attackTeam == ETeam::player ? hp : secondHp;
  pool = std::max(0.0f, pool - damage);
  if (hp <= 0 || secondHp <= 0) {
    // Set before GoToDeath, because the box's death handler reads KilledTeam to choose the side
    // that gets the contents.
    killedTeam = hp <= 0 ? ETeam::player : ETeam::enemy;
    GoToDeath();
  }
  View().Damage(damage, hp, maxHP);
  // Updating the second bar would show it again.
  if (hp > 0 && secondHp > 0) View().AddSecondHpBar(secondHp, maxHP);
  onDamaged.Emit({damage, counterTarget});
}

}  // namespace Chainkeep
