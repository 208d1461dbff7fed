/*
 * Checks how quests count, pay and survive a restart, and how the daily set is kept or drawn anew.
 * A quest is created from a table row and the event streams it listens to, and its progress lives
 * in the save record, so the tests act out a restart by creating the quest again over the same
 * record. Subjects stand in for the game's events, and a test emits on them to move a quest on.
 */
#include <set>

#include "data/parameters/parameters.h"
#include "data/progress/exp_utility.h"
#include "data/save/save_data.h"
#include "data/time/server_clock.h"
#include "home/quests/quest_book.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using enum QuestState;
using testing::ElementsAre;

class Quests : public WorldTest {
 protected:
  Quests() { ServerClock::Instance().Set(Service<Device>().UtcNow()); }

  // Building the book is what checks the saved daily records and replaces them if need be, so a
  // test looks at the records after this call.
  static std::vector<std::string> DailyNames() {
    const QuestBook book({});
    std::vector<std::string> names;
    for (const auto& quest : book.Daily()) names.push_back(quest->Data().className);
    return names;
  }

  static auto Progress(const Quest& quest) {
    return std::tuple(quest.State(), quest.Actual(), quest.Needed());
  }

  SaveMainData& record = SaveData::Data();
  Subject<> event;
  Subject<int> values;
};

TEST_F(Quests, ALadderPaysOneGoalATapAndEndsForGood) {
  const QuestData row{.className = "Combo", .targets = {2, 5, 10}, .rewardDiamonds = 3, .rewardGolds = 40};
  const auto quest = Quest::Create(row, {.combo = values});
  EXPECT_FALSE(quest->ReceiveReward());

  // The best value counts, so the 4 after the 7 changes nothing. The 7 meets the goals 2 and 5 but
  // not 10, hence two rewards, each with its own tap, before the quest is uncompleted again.
  for (const int combo : {7, 4}) values.Emit(combo);
  EXPECT_EQ(Progress(*quest), std::tuple(WaitForReceivingReward, 7, 2));
  EXPECT_TRUE(quest->ReceiveReward());
  EXPECT_EQ(Progress(*quest), std::tuple(WaitForReceivingReward, 7, 5));
  EXPECT_TRUE(quest->ReceiveReward());
  EXPECT_EQ(Progress(*quest), std::tuple(Uncompleted, 7, 10));

  values.Emit(10);
  EXPECT_TRUE(quest->ReceiveReward());
  values.Emit(99);
  EXPECT_FALSE(quest->ReceiveReward());
  EXPECT_EQ(Progress(*quest), std::tuple(RewardReceived, 99, 10));
  // Each of the three goals pays the full reward: 3 x 3 diamonds and 3 x 40 golds.
  EXPECT_EQ(record.Diamonds().FreeNum(), 9);
  EXPECT_EQ(record.Golds().FreeNum(), 120);
}

TEST_F(Quests, SavedGoalsThatTheTableNoLongerHasDoNoHarm) {
  const QuestData row{.className = "StoreFree", .targets = {2, 5}};
  // The table has two goals. Index 6 lies past them and counts as all rewards received, with the
  // last goal still shown; index -9 falls back to the first goal. The saved count of 3 is kept in
  // both cases and the event makes it 4.
  for (const auto [savedIndex, state, needed] :
       {std::tuple(6, RewardReceived, 5), {-9, WaitForReceivingReward, 2}}) {
    record.LoopsQuestSaveDatas() = {{"StoreFree", 3, savedIndex}};
    const auto quest = Quest::Create(row, {.freeItemTaken = event});
    event.Emit();
    EXPECT_EQ(Progress(*quest), std::tuple(state, 4, needed));
  }
}

TEST_F(Quests, TheRankIsReadAtTheStartAndTheLevelOnTheWayHome) {
  const QuestData rankRow{.className = "EveryonesRank", .targets = {9}};
  const QuestData levelRow{.className = "PlayerLevel", .targets = {2}};
  record.EveryonesTowerRank() = 4;
  const auto rank = Quest::Create(rankRow, {.towerRank = values});
  const auto level = Quest::Create(levelRow, {});
  EXPECT_EQ(rank->Actual(), 5);

  // An emitted rank is taken as it is, while a rank from the record is shown one higher: 4 gives 5
  // at the start. The record's later 3 is not seen on the way home, only by the quest created
  // last, which shows 4.
  values.Emit(6);
  record.EveryonesTowerRank() = 3;
  record.TotalExp() = ExpUtility::GetNextLevelExp(1);
  EXPECT_EQ(level->State(), Uncompleted);
  level->OnWorldSceneEnter();
  rank->OnWorldSceneEnter();
  EXPECT_EQ(level->State(), WaitForReceivingReward);
  EXPECT_EQ(rank->Actual(), 6);
  EXPECT_EQ(Quest::Create(rankRow, {})->Actual(), 4);
}

TEST_F(Quests, AOneShotQuestPaysOnceAcrossRestarts) {
  for (const char* name : {"DailySynthesis", "EveryonesLastFloor"}) {
    const QuestData row{.className = name, .rewardGolds = 10};
    const auto restart = [&] {
      return Quest::Create(row, {.synthesis = event, .towerLastFloorReached = event});
    };
    auto quest = restart();
    EXPECT_EQ(Progress(*quest), std::tuple(Uncompleted, 0, 1));
    event.Emit();
    event.Emit();
    EXPECT_EQ(Progress(*quest), std::tuple(WaitForReceivingReward, 1, 1));
    // The reward is taken through a temporary second quest, so only the record can tell the next
    // one that it has been paid.
    EXPECT_TRUE(restart()->ReceiveReward());

    quest = restart();
    event.Emit();
    EXPECT_FALSE(quest->ReceiveReward());
  }
  EXPECT_EQ(record.Golds().TotalNum(), 20);
}

TEST_F(Quests, TheDailySetIsKeptOnlyWhileItIsTodaysAndFitsTheTable) {
  const int today = Parameters::DateTimeNowInt();
  const std::vector<DailyQuestSaveData> saved{{"DailySynthesis", today, 1, true},
                                              {"DailyCatchSoul", today, 1, true},
                                              {"DailyOccurence", today, 1, true}};
  auto& records = record.DailyQuestSaveDatas();
  records = saved;
  EXPECT_THAT(DailyNames(), ElementsAre("DailySynthesis", "DailyCatchSoul", "DailyOccurence"));
  EXPECT_TRUE(records.back().rewardGot);

  // Each spoiler breaks one condition on a good set: another date, a record too few, a name that
  // the table lacks, or the same quest twice. Any one of them must replace the whole set with
  // three different quests at zero.
  const std::function<void()> spoilers[] = {[&] { --records[0].date; }, [&] { records.pop_back(); },
                                            [&] { records[1].className = "Gone"; },
                                            [&] { records[2] = records[0]; }};
  for (const auto& spoil : spoilers) {
    records = saved;
    spoil();
    const std::vector<std::string> names = DailyNames();
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 3);
    for (const DailyQuestSaveData& fresh : records)
      EXPECT_EQ(std::tuple(fresh.date, fresh.currentActualValue, fresh.rewardGot),
                std::tuple(today, 0, false));
  }
}

}  // namespace
}  // namespace Chainkeep
