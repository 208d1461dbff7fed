/*
 * Gives each of the two quest tables its loader, both handing the work to Tova::LoadTable.
 */
#include "home/quests/quest_database.h"

#include "framework/core/table.h"

namespace Chainkeep {

DailyQuestDatabase DailyQuestDatabase::Load() { return Tova::LoadTable<DailyQuestDatabase>(); }

AchievementQuestDatabase AchievementQuestDatabase::Load() {
  return Tova::LoadTable<AchievementQuestDatabase>();
}

}  // namespace Chainkeep
