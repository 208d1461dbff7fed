#pragma once

#include <span>
#include <vector>

#include "data/decks/deck.h"
#include "data/kinds/relic_kind.h"
#include "data/progress/fighter_level_data.h"

namespace Chainkeep {

/// One side's fortress, cards, relics and cannons: the player's for a whole run, an enemy's for one battle.
struct LeaderStatus {
  /// The status in which a run begins. Card i is of `kinds[i]` and has the number i.
  static LeaderStatus CreatePlayerStatus(int playerLevel, std::span<const EFighterKind> kinds,
                                         std::span<const FighterLevelData> levels,
                                         const SkillReinforcements& reinforcements);

  /// A copy that shares nothing with this one, as any copy does.
  LeaderStatus Clone() const { return *this; }
  int GetRelicLevel(ERelicKind relic) const;

  float hp = 0;
  float maxHp = 0;
  Deck deck;
  std::vector<ERelicKind> relics;  ///< One entry for each copy, in the order gained.
  std::vector<float> cannonHPs;  ///< Two for the player; none for an enemy, whose cannons go by its fortress.
  float maxCannonHp = 0;
  float cannonOffence = 0;
  EFighterKind cannonType = EFighterKind::cannon0;
};
CHAINKEEP_RECORD(LeaderStatus, hp, maxHp, deck, relics, cannonHPs, maxCannonHp, cannonOffence, cannonType)

}  // namespace Chainkeep
