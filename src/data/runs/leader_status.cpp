/*
 * Builds the side with which a player enters a run: hit points and cannon values come from tables
 * by player level, cards from the chosen kinds. Relic levels are not stored but asked for anew
 * from the relic list.
 */
#include "data/runs/leader_status.h"

#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/relics/relic_data.h"

namespace Chainkeep {

LeaderStatus LeaderStatus::CreatePlayerStatus(int playerLevel, std::span<const EFighterKind> kinds,
                                              std::span<const FighterLevelData> levels,
                                              const SkillReinforcements& reinforcements) {
  const Parameters& parameters = Parameters::Instance();
  LeaderStatus status;
  // Player levels count from 1, so level 1 reads entry 0.
  status.hp = status.maxHp = static_cast<float>(parameters.playerHpTable.at(playerLevel - 1));
  status.maxCannonHp = static_cast<float>(parameters.playerCannonHpTable.at(playerLevel - 1));
  status.cannonOffence = static_cast<float>(parameters.playerCannonOffenceTable.at(playerLevel - 1));
  status.cannonHPs.assign(NUM_TOWER, status.maxCannonHp);
  for (size_t i = 0; i < kinds.size(); ++i) {
    // The level is found by the kind's own number, not by the card's place i, so `levels` needs an
    // entry for every kind in the deck.
    const int level = levels[static_cast<size_t>(kinds[i])].level;
    status.deck.Add(FighterDatabase::Instance().Create(kinds[i], std::to_string(i), level, reinforcements));
  }
  return status;
}

int LeaderStatus::GetRelicLevel(ERelicKind relic) const { return RelicData::GetRelicLevel(relics, relic); }

}  // namespace Chainkeep
