#pragma once

#include "battle/engine/enemies/leader_ai.h"
#include "data/fighters/fighter_data.h"

// Summons without a card being played: nothing is paid, and neither the chain nor the relics hear of them.
// Each makes a fresh card with the boost of `comboEffect`, a combo level, and queues it for the leader.
namespace Chainkeep {

class BattleFighter;

namespace SummonUtils {

/// At any depth of the lane, without an effect.
BattleFighter& Summon(EFighterKind kind, int level, const SkillReinforcements& reinforcements, int line,
                      float posZ, int comboEffect, BattleLeader& leader);

}  // namespace SummonUtils

namespace AIUtils {

/// At the lane's summon point, with the summon effect.
BattleFighter& Summon(EFighterKind kind, int level, const SkillReinforcements& reinforcements, int line,
                      int comboEffect, BattleLeader& leader);
/// The same for a card's kind, level and reinforcements.
BattleFighter& Summon(const FighterData& card, int line, int comboEffect, BattleLeader& leader);

}  // namespace AIUtils

/// Summons only when it is told to.
class EmptyAI final : public ILeaderAI {
 public:
  void Init(const Deck&, float, int, BattleLeader& side) override { leader = &side; }
  BattleFighter& Summon(EFighterKind kind, int level, int line) const {
    return AIUtils::Summon(kind, level, {}, line, 0, *leader);
  }

 private:
  BattleLeader* leader = nullptr;
};

}  // namespace Chainkeep
