#pragma once

#include <memory>
#include <vector>

#include "home/quests/quest.h"

namespace Chainkeep {

/// The quests in force: the day's three and every achievement. The day's set is settled when the book is
/// made, at start-up, and stays past midnight.
class QuestBook {
 public:
  using Quests = std::vector<std::unique_ptr<Quest>>;

  /// Keeps the saved daily set if it is today's and fits the table, or else draws a new one; and saves.
  explicit QuestBook(const QuestEvents& events);

  const Quests& Daily() const { return daily; }
  const Quests& Achievements() const { return achievements; }

  void OnWorldSceneEnter() const;
  static bool HasReceivableReward(const Quests& quests);
  bool HasReceivableReward() const { return HasReceivableReward(daily) || HasReceivableReward(achievements); }

 private:
  Quests daily, achievements;
};

}  // namespace Chainkeep
