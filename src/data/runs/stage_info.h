#pragma once

#include <string>
#include <vector>

#include "data/decks/deck.h"
#include "data/kinds/relic_kind.h"
#include "data/kinds/stage_type.h"

namespace Chainkeep {

/// One room of a run's map, and all that a battle is built from.
struct StageInfo {
  EStageType type = EStageType::normal;
  std::string enemyName;  ///< The key of the enemy's row; in the tower, the opponent's display name.
  std::string gimmickName;
  std::vector<int> nextRoomIndexes;  ///< The lanes of the next floor that it leads to.
  Deck deck;                         ///< The enemy's, fixed when the run is built.
  std::vector<ERelicKind> relics;    ///< The enemy's.
};
CHAINKEEP_RECORD(StageInfo, type, enemyName, gimmickName, nextRoomIndexes, deck, relics)

}  // namespace Chainkeep
