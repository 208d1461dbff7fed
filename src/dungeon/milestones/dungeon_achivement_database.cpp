/*
 * Fills the milestone database through the shared table loader.
 */
#include "dungeon/milestones/dungeon_achivement_database.h"

#include "framework/core/table.h"

namespace Chainkeep {

DungeonAchivementDatabase DungeonAchivementDatabase::Load() {
  return Tova::LoadTable<DungeonAchivementDatabase>();
}

}  // namespace Chainkeep
