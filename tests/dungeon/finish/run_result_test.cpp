/*
 * Checks what a finished run pays and what ending it leaves in the save data. The calculation
 * tests pass hand-built runs to the reward functions, while the others end a run through the
 * fixture and look at the stored data or the live record. A dungeon index of -1 stands for the
 * tower, whose tickets and scale come from the IRunTower service, so a tower must be provided
 * before such a run is used.
 */
#include "dungeon/finish/run_result.h"

#include "data/parameters/parameters.h"
#include "data/progress/achieve_data.h"
#include "dungeon/run/run_tower.h"
#include "dungeon/run_test.h"

namespace Chainkeep {
namespace {

using RunResultTest = RunTest;

// A three-floor tower with known rewards that counts uploads instead of sending anything.
struct SmallTower final : IRunTower {
  DungeonInfo TodaysDungeon() const override { return {}; }
  float EnemyScale() const override { return 1; }
  std::span<const float> NumRewardTickets() const override { return tickets; }
  float RewardScale() const override { return 1.5f; }
  void SendCompletedRun() override { ++uploads; }
  void LeaveForRun() override {}
  void ReturnFromRun() override {}

  std::array<float, 3> tickets{1, 2, 4};
  int uploads = 0;
};

/// A run up one lane, whose last `elites` rooms were elite ones.
DungeonStatus RunTo(int dungeonIndex, int floor, int elites = 0) {
  DungeonStatus run{
      .floor = floor, .dungeonIndex = dungeonIndex, .stageInfos = {std::vector<StageInfo>(floor + 2)}};
  // Floors 0 to floor have a chosen room and the one above has none, marked by -1.
  run.roomIndexes.assign(floor + 1, 0);
  run.roomIndexes.push_back(-1);
  // Starts at the room above the current floor, which was never entered. Even with elites at 0
  // that room is an elite, so a reward that counted it would come out too high.
  for (int i = 0; i <= elites; ++i) run.stageInfos[0][floor + 1 - i].type = EStageType::elite;
  return run;
}

TEST_F(RunResultTest, GoldAndDiamondsGoByFloorsAndElitesAndAreScaledOnlyOnCompletion) {
  const struct {
    int floor, elites;
    bool isComplete;
    float scale;
    int golds, diamonds;
  } cases[] = {{4, 1, false, 9, 5, 1},
               {12, 0, false, 9, 12, 2},
               {14, 2, true, 1.5f, 27, 12},
               {14, 2, true, 1.25f, 22, 10}};
  for (const auto& c : cases) {
    Parameters::Instance().dungeonRewardScales[2] = c.scale;
    EXPECT_EQ(CalcGoldRewards(RunTo(2, c.floor, c.elites), c.isComplete), c.golds);
    EXPECT_EQ(CalcDiamondRewards(RunTo(2, c.floor, c.elites), c.isComplete), c.diamonds);
  }
}

TEST_F(RunResultTest, TheTowersTicketsIncludeTheLastFloorEnteredAndADungeonsDoNot) {
  auto& floors = BasicDungeonDatabase::Instance().dungeon[0].floorInfos;
  // The floors pay 1, 2 and 4, so each sum tells which floors were counted. A finished run to
  // floor 2 gets 1 + 2 = 3, without the 4 of its last floor.
  for (int i = 0; i < 3; ++i) floors[i].ticketRewards = 1 << i;
  EXPECT_EQ(CalcTicketRewards(RunTo(0, 0), false), 0);
  EXPECT_EQ(CalcTicketRewards(RunTo(0, 2), true), 3);

  world.Provide<IRunTower>(std::make_shared<SmallTower>());
  Parameters::Instance().everyonesTowerCompleteBonusScale = 2;
  // Floors 0 and 1 both count here: (1 + 2) * 1.5 = 4.5, paid as 4.
  EXPECT_EQ(CalcTicketRewards(RunTo(-1, 1), false), 4);
  EXPECT_EQ(CalcTicketRewards(RunTo(-1, 2), true), 33);
  EXPECT_EQ(CalcGoldRewards(RunTo(-1, 2, 1), true), 0);
}

TEST_F(RunResultTest, TheOneWriteAtTheEndPaysEverythingAndLeavesNoRunToResume) {
  Service<AchieveData>().towersClimbers = {{{200, 150, 90, 10}}};
  run.ResetParams(0);
  run.ChooseRoom(1, 3);
  run.EnterRoom(EDungeonResumeState::battle);
  const RunResult result = EndRun(false);

  // Read back from storage, so a reward that was only added in memory would not pass.
  SaveMainData stored = Stored();
  EXPECT_EQ(stored.Golds().TotalNum(), 3 + 10);
  EXPECT_GT(result.payout.tickets, 0);
  EXPECT_EQ(stored.NumTreasureTickets(), result.payout.tickets);
  EXPECT_EQ(stored.BasicDungeonStatus().floor, -1);
  EXPECT_EQ(stored.AchievedDungeon(), -1);
  EXPECT_EQ(stored.TutorialFinished(), ETutorial::tutorialFirstDungeonTry);
  EXPECT_FALSE(run.HasRun());
  EXPECT_EQ(result.cards.size(), 10u);
  // 90 of the 200 climbers gives 0.45.
  EXPECT_FLOAT_EQ(result.attainerRate, 0.45f);
}

TEST_F(RunResultTest, CompletingTheNewestDungeonSelectsTheNext) {
  // Completing the newest dungeon, even for a second time, moves the selection on by one.
  // Completing an older one, as in the third row, changes neither value. In the last row progress
  // rises to 5 and the selection stays there.
  const struct {
    int achievedBefore, completed, achievedAfter, selected;
  } cases[] = {{-1, 0, 0, 1}, {0, 0, 0, 1}, {3, 1, 3, 1}, {4, 5, 5, 5}};
  for (const auto& c : cases) {
    record.AchievedDungeon() = c.achievedBefore;
    record.CurrDungeon() = c.completed;
    run.ResetParams(c.completed);
    EndRun(true);
    EXPECT_EQ(Stored().AchievedDungeon(), c.achievedAfter);
    EXPECT_EQ(Stored().CurrDungeon(), c.selected);
  }
}

TEST_F(RunResultTest, ACompletedTowerIsUploadedAndKeepsItsMapButNoMilestone) {
  const auto tower = std::make_shared<SmallTower>();
  world.Provide<IRunTower>(tower);
  run.SetDungeon(RunTo(-1, 2), {});
  EndRun(true);
  EXPECT_EQ(tower->uploads, 1);
  // Floors count from 0, so finishing on floor 2 is a best of 3.
  EXPECT_EQ(record.EveryonesTowerStatus().todaysBest, 3);
  EXPECT_EQ(record.EveryonesTowerDungeonStatus().floor, -1);
  // Only the floor is reset to -1; the map of four floors built by the helper is still there.
  EXPECT_EQ(record.EveryonesTowerDungeonStatus().NumFloors(), 4);
  EXPECT_EQ(record.AchievedDungeon(), -1);
}

}  // namespace
}  // namespace Chainkeep
