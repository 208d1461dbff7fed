#pragma once

#include <vector>

#include "content/sources.h"
#include "data/kinds/fighter_kind.h"

namespace Chainkeep::Content {

/// The fighter kinds of each dungeon. The fighter table reads them too, since a kind is unlocked by the first
/// dungeon that has it.
inline std::vector<std::vector<EFighterKind>> ImportDungeonFighters(const Sources& sources) {
  std::vector<std::vector<EFighterKind>> pools;
  for (const Row& row : sources.ReadSheet("tables/dungeon_fighters.csv").rows)
    pools.push_back(row.List<EFighterKind>());
  return pools;
}

}  // namespace Chainkeep::Content
