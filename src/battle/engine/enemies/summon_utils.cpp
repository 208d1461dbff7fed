/*
 * Creates a fresh card, boosts it by combo level and hands it to the leader's sally field. The
 * AIUtils versions first show the effect at the summon point, then go through SummonUtils with
 * that point's depth.
 */
#include "battle/engine/enemies/summon_utils.h"

#include "battle/engine/battle.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"

namespace Chainkeep {
namespace {

/// The least combo that reaches that level; 0 while combos give no boost.
int ComboOfLevel(int comboEffect) {
  // Levels count from 1 and the table from 0, so level 2 reads entry 1. A level beyond the table
  // makes at() throw.
  const Parameters& parameters = Parameters::Instance();
  return parameters.enableStandardComboBuf && comboEffect >= 1
             ? parameters.comboBufs.at(comboEffect - 1).combo
             : 0;
}

}  // namespace

BattleFighter& SummonUtils::Summon(EFighterKind kind, int level, const SkillReinforcements& reinforcements,
                                   int line, float posZ, int comboEffect, BattleLeader& leader) {
  const CardPtr card = FighterDatabase::Instance().Create(kind, level, reinforcements);
  // The boost must come before the card is handed over, since a BattleFighter copies the card's
  // totals when it is constructed.
  if (Parameters::Instance().enableStandardComboBuf) ApplyComboEffect(*card, comboEffect);
  return leader.SallyField().Summon(card, ComboOfLevel(comboEffect), {Field::LaneX(line), 0, posZ}, line);
}

BattleFighter& AIUtils::Summon(EFighterKind kind, int level, const SkillReinforcements& reinforcements,
                               int line, int comboEffect, BattleLeader& leader) {
  const Vec3 pos = leader.SummonPos(line);
  leader.GetBattle().View().BirthSummonEffect(pos, ComboOfLevel(comboEffect));
  return SummonUtils::Summon(kind, level, reinforcements, line, pos.z, comboEffect, leader);
}

BattleFighter& AIUtils::Summon(const FighterData& card, int line, int comboEffect, BattleLeader& leader) {
  return Summon(card.kind, card.level, card.commonSkillReinforcements, line, comboEffect, leader);
}

}  // namespace Chainkeep
