#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/kinds/fighter_kind.h"
#include "framework/core/singleton.h"
#include "platform/storage/record.h"

namespace Chainkeep {

/// A milestone: the reward for winning a battle on a floor of a dungeon, or on any floor beyond it.
struct DungeonAchivement {
  int DungeonNumber() const { return dungeon + 1; }
  int FloorNumber() const { return floor; }
  /// Milestones are ordered by this.
  std::pair<int, int> Place() const { return {dungeon, floor}; }

  int index = 0;
  int dungeon = 0;
  int floor = 0;
  int golds = 0;
  int gems = 0;
  int ticket = 0;
  int stamina = 0;
  std::vector<EFighterKind> cards;  ///< One card of each.
};
CHAINKEEP_RECORD(DungeonAchivement, index, dungeon, floor, golds, gems, ticket, stamina, cards)

/// Every milestone, in ascending order and with no place twice.
struct DungeonAchivementDatabase : Tova::SingletonDataAsset<DungeonAchivementDatabase> {
  static constexpr std::string_view TABLE_NAME = "milestones";
  static DungeonAchivementDatabase Load();

  std::vector<DungeonAchivement> data;
};
CHAINKEEP_RECORD(DungeonAchivementDatabase, data)

}  // namespace Chainkeep
