/*
 * Turns table rows into quests and keeps their progress and payments. The kind found by a row's
 * class name decides which class is made, and that class subscribes to the events it counts as it
 * is constructed. Events change the saved record, from which the state is worked out anew at each
 * question, so there is no separate state to keep in step. Claiming a reward goes through the base
 * class, which pays, lets the subclass note the payment and then saves.
 */
#include "home/quests/quest.h"

#include "home/quests/quest_kinds.h"

namespace Chainkeep {
namespace {

/// Looked up at each use, since the lists grow and a load replaces them.
template <class Record>
Record& FindOrAdd(std::vector<Record>& records, const std::string& className) {
  // A new record has just its class name set. The reference returned holds only until the list
  // next grows, so callers use it at once.
  const auto found = std::ranges::find(records, className, &Record::className);
  return found != records.end() ? *found : records.emplace_back(Record{.className = className});
}

// With EQuestSave::none neither line applies, and the change waits in memory for another save.
void Save(EQuestSave when) {
  if (when == EQuestSave::atOnce) SaveData::TrySaveMain();
  if (when == EQuestSave::coalesced) SaveData::RequestSaveMain();
}

/// Done by its first event. `Records` picks the list that holds its record.
template <auto Records>
class OneShotQuest final : public Quest {
 public:
  OneShotQuest(const QuestData& row, const QuestKind& kind, const QuestEvents& events) : Quest(row) {
    // A quest already done or paid subscribes to nothing. State() reaches this class's overrides
    // even here, because the base is complete by now; it also makes the record if there is none.
    if (State() != QuestState::Uncompleted) return;
    (events.*kind.counted).First().Subscribe(*this, [this, &kind] {
      Record().currentActualValue = 1;
      Save(kind.save);
    });
  }

  int Actual() const override { return Record().currentActualValue; }
  int Needed() const override { return 1; }

 private:
  auto& Record() const { return FindOrAdd((SaveData::Data().*Records)(), Data().className); }
  bool IsPaidUp() const override { return Record().rewardGot; }
  void OnRewardReceived() override { Record().rewardGot = true; }
};

/// Climbs the goals of its row, one reward at a time.
class LoopsQuest final : public Quest {
 public:
  LoopsQuest(const QuestData& row, const QuestKind& kind, const QuestEvents& events)
      : Quest(row), kind(kind) {
    // Kinds with a reader start from what the save record says now, the others from their own last
    // value.
    Record().currentActualValue = kind.read ? kind.read(SaveData::Data()) : Actual();
    if (kind.counted) (events.*kind.counted).Subscribe(*this, [this] { Raise(Actual() + 1); });
    if (kind.best) (events.*kind.best).Subscribe(*this, [this](int value) { Raise(value); });
  }

  int Actual() const override { return Record().currentActualValue; }
  // With goals 10, 30 and 50 and one of them paid, this is index 1, so 30; with all three paid,
  // the index is held at 2, so 50. A row needs at least one goal.
  int Needed() const override { return Data().targets.at(std::min(GoalsPaid(), Data().targets.size() - 1)); }

  void OnWorldSceneEnter() override {
    if (kind.read && !kind.best) Record().currentActualValue = kind.read(SaveData::Data());
  }

 private:
  LoopsQuestSaveData& Record() const {
    return FindOrAdd(SaveData::Data().LoopsQuestSaveDatas(), Data().className);
  }

  /// It may exceed the goals, if the table has lost some since they were paid.
  size_t GoalsPaid() const {
    // The saved index is that of the last goal paid, and -1 or less means none: -1 gives 0 paid, 1
    // gives 2.
    return static_cast<size_t>(std::max(Record().lastGoalIndexWhereRewardGot, -1)) + 1;
  }
  bool IsPaidUp() const override { return GoalsPaid() >= Data().targets.size(); }
  // The number paid is also the index of the goal being paid now: with one paid, index 1 is
  // stored, and two count as paid.
  void OnRewardReceived() override { Record().lastGoalIndexWhereRewardGot = static_cast<int>(GoalsPaid()); }

  // Keeps the value from falling: after a best of 8, a 5 changes nothing and saves nothing.
  void Raise(int value) {
    if (value <= Actual()) return;
    Record().currentActualValue = value;
    Save(kind.save);
  }

  const QuestKind& kind;
};

// The payment is remembered in the object alone, so a newly made one can be claimed again.
class EmptyQuest final : public Quest {
 public:
  explicit EmptyQuest(const QuestData& row) : Quest(row) {}

  int Actual() const override { return 100; }
  int Needed() const override { return 100; }

 private:
  bool IsPaidUp() const override { return isPaid; }
  void OnRewardReceived() override { isPaid = true; }

  bool isPaid = false;
};

}  // namespace

// The row's class name must be one that QuestKinds::ALL lists, since the result of Find is used
// directly.
std::unique_ptr<Quest> Quest::Create(const QuestData& row, const QuestEvents& events) {
  const QuestKind& kind = *QuestKinds::Find(row.className);
  switch (kind.type) {
    case EQuestType::daily:
      return std::make_unique<OneShotQuest<&SaveMainData::DailyQuestSaveDatas>>(row, kind, events);
    case EQuestType::oneShot:
      return std::make_unique<OneShotQuest<&SaveMainData::NoLoopQuestSaveDatas>>(row, kind, events);
    case EQuestType::loops:
      return std::make_unique<LoopsQuest>(row, kind, events);
    case EQuestType::empty:
      break;
  }
  return std::make_unique<EmptyQuest>(row);
}

// Payment is tested first, because the value still meets the goal after it. A ladder can wait
// again right after a claim: at 35 with goals 10 and 30, paying the first leaves the second
// already met.
QuestState Quest::State() const {
  if (IsPaidUp()) return QuestState::RewardReceived;
  return Actual() >= Needed() ? QuestState::WaitForReceivingReward : QuestState::Uncompleted;
}

// The state check makes a second claim of the same goal pay nothing. Saving comes last, so that
// the currency and the note of its payment are written together.
bool Quest::ReceiveReward() {
  if (State() != QuestState::WaitForReceivingReward) return false;
  SaveData::Data().Diamonds().AddFree(row.rewardDiamonds);
  SaveData::Data().Golds().AddFree(row.rewardGolds);
  OnRewardReceived();
  SaveData::TrySaveMain();
  return true;
}

}  // namespace Chainkeep
