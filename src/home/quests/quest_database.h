#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/storage/record.h"

namespace Chainkeep {

inline constexpr int NUM_DAILY_QUESTS = 3;

/// A row of either quest table.
struct QuestData {
  std::string className;  ///< Of its QuestKind.
  /// A text key. The text's first integer is the goal.
  std::string description;
  std::string icon;
  std::vector<int> targets;  ///< The goals of a ladder, ascending.
  /// Paid for each goal.
  int rewardDiamonds = 0;
  int rewardGolds = 0;
};
CHAINKEEP_RECORD(QuestData, className, description, icon, targets, rewardDiamonds, rewardGolds)

/// The quests that each day's set is drawn from.
struct DailyQuestDatabase : Tova::SingletonDataAsset<DailyQuestDatabase> {
  static constexpr std::string_view TABLE_NAME = "daily_quests";
  static DailyQuestDatabase Load();

  std::vector<QuestData> candidates;
};
CHAINKEEP_RECORD(DailyQuestDatabase, candidates)

/// The quests that last as long as the save record, in the order in which they are listed.
struct AchievementQuestDatabase : Tova::SingletonDataAsset<AchievementQuestDatabase> {
  static constexpr std::string_view TABLE_NAME = "achievement_quests";
  static AchievementQuestDatabase Load();

  std::vector<QuestData> data;
};
CHAINKEEP_RECORD(AchievementQuestDatabase, data)

}  // namespace Chainkeep
