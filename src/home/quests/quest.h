#pragma once

#include <memory>

#include "home/quests/quest_database.h"
#include "home/quests/quest_events.h"

namespace Chainkeep {

enum class QuestState { Uncompleted, WaitForReceivingReward, RewardReceived };

/// One row's quest: a value measured against a goal. Its progress lives in the save record.
class Quest : public Lifetime {
 public:
  /// Makes the row's saved record if there is none, and counts its events from now on. The row must outlive
  /// it.
  static std::unique_ptr<Quest> Create(const QuestData& row, const QuestEvents& events);

  const QuestData& Data() const { return row; }
  QuestState State() const;
  /// It may exceed the goal.
  virtual int Actual() const = 0;
  /// The next goal, or the last once all have been paid.
  virtual int Needed() const = 0;

  /// Pays for the goal that has been met, moves on and saves. False, with nothing paid, if none waits.
  bool ReceiveReward();
  /// The moment for a quest to look at what it measures in the save record.
  virtual void OnWorldSceneEnter() {}

 protected:
  explicit Quest(const QuestData& row) : row(row) {}

 private:
  virtual bool IsPaidUp() const = 0;
  virtual void OnRewardReceived() = 0;

  const QuestData& row;
};

}  // namespace Chainkeep
