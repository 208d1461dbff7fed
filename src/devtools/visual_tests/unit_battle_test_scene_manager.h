#pragma once

#include <vector>

#include "battle/engine/battle.h"
#include "platform/core/component.h"

namespace Chainkeep {

/// A battle between fortresses that hardly fall and leaders that do nothing, for watching chosen fighters.
class UnitBattleTestSceneManager final : public Component {
 public:
  struct SummonData {
    EFighterKind kind = EFighterKind::none;
    int line = Field::CENTER_LANE;
    float posZ = 0;
    int level = -1;            ///< Negative for the first level of the kind's rarity.
    int comboEffectLevel = 0;  ///< Only an enemy has it.
    bool isValid = true;
  };

  /// The enemy's units go straight into their queue. The player's are played as jokers, for their mana.
  void Summon();
  void KillAll();

  Battle& GetBattle() { return battle; }

  std::vector<ERelicKind> relics;
  std::vector<SummonData> enemySummons, playerSummons;

 private:
  void Start() override;
  void ResetBattle();
  void SummonUnit(const SummonData& entry, bool isEnemy);

  Battle battle;
};

/// Thresholds for ranking a battle.
struct ScoreCalcTable {
  std::vector<float> battleTimeRankTable, damageRankTable, comboRankTable, totalRankTable, genreScoreTable;
};

/// Does nothing: a place to try a hook out.
class ExecuteTest final : public Component {};

}  // namespace Chainkeep
