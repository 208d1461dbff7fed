/*
 * Settles which quests are in force and builds them. The saved daily set is checked against
 * today's date and the table, and a new one is drawn if it fails; then the rows are read back from
 * the record and made into quests. Each quest refers to its row inside the database, so the tables
 * must stay in place as long as the book does.
 */
#include "home/quests/quest_book.h"

#include <algorithm>
#include <ranges>

#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "platform/core/random.h"

namespace Chainkeep {
namespace {

using Rows = std::vector<const QuestData*>;

/// Empty unless the saved set is that day's, with three different quests that the table still has.
Rows SavedDailyRows(int today) {
  const auto& candidates = DailyQuestDatabase::Instance().candidates;
  const auto& records = SaveData::Data().DailyQuestSaveDatas();
  // The first record's date speaks for the set, since a draw stamps the same date on each of them.
  if (records.size() < NUM_DAILY_QUESTS || records.front().date != today) return {};

  Rows rows;
  for (const DailyQuestSaveData& record : records | std::views::take(NUM_DAILY_QUESTS)) {
    const auto row = std::ranges::find(candidates, record.className, &QuestData::className);
    // One name that is gone from the table or appears twice rejects the whole set, not just that
    // record.
    if (row == candidates.end() || std::ranges::count(rows, &*row) > 0) return {};
    rows.push_back(&*row);
  }
  return rows;
}

void DrawDailySet(int today) {
  // A copy, so that erasing drawn rows leaves the database whole.
  std::vector<QuestData> pool = DailyQuestDatabase::Instance().candidates;
  Random random = Random::Fresh();
  auto& records = SaveData::Data().DailyQuestSaveDatas();
  records.clear();
  // Erasing each drawn row keeps the set free of repeats, which SavedDailyRows would reject. The
  // table must therefore hold at least NUM_DAILY_QUESTS candidates.
  while (records.size() < NUM_DAILY_QUESTS) {
    const auto drawn = pool.begin() + random.Next(0, static_cast<int>(pool.size()));
    records.push_back({.className = drawn->className, .date = today});
    pool.erase(drawn);
  }
  Log::Info("作成");
}

}  // namespace

QuestBook::QuestBook(const QuestEvents& events) {
  const int today = Parameters::DateTimeNowInt();
  Log::Info("{}", today);
  if (SavedDailyRows(today).empty()) DrawDailySet(today);
  SaveData::TrySaveMain();

  // Asked again rather than reused, since the draw may have replaced the records in between.
  for (const QuestData* row : SavedDailyRows(today)) daily.push_back(Quest::Create(*row, events));
  for (const QuestData& row : AchievementQuestDatabase::Instance().data)
    achievements.push_back(Quest::Create(row, events));
}

void QuestBook::OnWorldSceneEnter() const {
  for (const auto& quest : achievements) quest->OnWorldSceneEnter();
}

bool QuestBook::HasReceivableReward(const Quests& quests) {
  return std::ranges::any_of(
      quests, [](const auto& quest) { return quest->State() == QuestState::WaitForReceivingReward; });
}

}  // namespace Chainkeep
