/*
 * Forwards to the two leaders and the managers of one battle, which it refers to but does not own.
 * Each getter asks the battle anew, so nothing is cached here.
 */
#pragma once

#include "battle/engine/battle.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// Hands the main parts of the battle on screen to the developers' simulators.
class BattleComponentsAccessor final : public Tova::SingletonComponent<BattleComponentsAccessor> {
 public:
  explicit BattleComponentsAccessor(Battle& battle) : battle(battle) {}

  // The player's field; the enemy's is reached through GetEnemyLeader.
  ChantField& GetChantField() const { return battle.Player().GetChantField(); }
  ComboManager& GetPlayerComboManager() const { return battle.Player().Combos(); }
  ComboManager& GetEnemyComboManager() const { return battle.Enemy().Combos(); }
  BattleLeader& GetPlayerLeader() const { return battle.Player(); }
  BattleLeader& GetEnemyLeader() const { return battle.Enemy(); }
  BattleFighterManager& GetBattleFighterManager() const { return battle.FighterManager(); }

 private:
  Battle& battle;
};

}  // namespace Chainkeep
