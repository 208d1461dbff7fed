#pragma once

#include <array>

#include "battle/engine/field_geometry.h"
#include "data/kinds/fighter_kind.h"
#include "platform/core/lifetime.h"

namespace Chainkeep {

class Battle;
class BattleFighter;

/// Builds each side's two cannons and two ballistas, which are fighters that stand on no lane. The player's
/// cannons carry their damage through a run, and one that was destroyed is not rebuilt.
class CannonManager {
 public:
  explicit CannonManager(Battle& battle) : battle(battle) {}

  /// From both leaders' statuses.
  void SetUp();
  /// Copies the hit points of the player's cannons into the player's leader's status.
  void WriteBack() const;
  void KillBallistas(ETeam team) const;

 private:
  using Slots = std::array<Handle<BattleFighter>, Field::NUM_CANNON_SLOTS>;

  void SetUpPlayerSlot(int slot);
  void SetUpEnemySlot(int slot);
  BattleFighter& CreateCannon(Vec3 pos, EFighterKind kind, ETeam team) const;

  Battle& battle;
  Slots playerCannons;
  Slots playerBallistas;
  Slots enemyBallistas;
};

}  // namespace Chainkeep
