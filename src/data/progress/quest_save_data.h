#pragma once

#include <string>

#include "platform/storage/record.h"

// The saved progress of quests. Each record is matched to its quest by the name of the quest's kind.
namespace Chainkeep {

struct DailyQuestSaveData {
  std::string className;
  int date = 0;  ///< The day index of its set.
  int currentActualValue = 0;
  bool rewardGot = false;
};
CHAINKEEP_RECORD(DailyQuestSaveData, className, date, currentActualValue, rewardGot)

/// An achievement with a ladder of goals.
struct LoopsQuestSaveData {
  std::string className;
  int currentActualValue = 0;
  int lastGoalIndexWhereRewardGot = -1;
};
CHAINKEEP_RECORD(LoopsQuestSaveData, className, currentActualValue, lastGoalIndexWhereRewardGot)

/// An achievement that pays once.
struct NoLoopQuestSaveData {
  std::string className;
  int currentActualValue = 0;
  bool rewardGot = false;
};
CHAINKEEP_RECORD(NoLoopQuestSaveData, className, currentActualValue, rewardGot)

}  // namespace Chainkeep
