#pragma once

#include "battle/engine/fighters/battle_fighter.h"

namespace Chainkeep {

/// A box that both sides race to break. Each wears down hit points of its own, and the first to finish gets
/// what is inside.
class ScrambledBattleFighter final : public BattleFighter {
 public:
  using BattleFighter::BattleFighter;

  void Set(int combo) override;
  void Damage(float damage, IDamagable* counterTarget, ETeam attackTeam, float bashDistance) override;

  /// What the enemy has left to wear down; GetHP is what the player has.
  float SecondHp() const { return secondHp; }
  ETeam KilledTeam() const { return killedTeam; }
  EFighterKind BirthKind() const { return birthKind; }
  void SetBirthKind(EFighterKind kind) { birthKind = kind; }

 private:
  float secondHp = 0;
  ETeam killedTeam = ETeam::player;
  EFighterKind birthKind = EFighterKind::none;
};

}  // namespace Chainkeep
