/*
 * Checks that dungeon milestones are paid in order and that progress moves only forward, both in
 * the record and in the counts kept by the backend. Progress is a pair: the last dungeon
 * completed, or -1 for none, and the floor reached in the one after it. The fixture replaces the
 * milestone table with three entries, then sets the server clock and logs in, waiting for the
 * backend before a test begins.
 */
#include "dungeon/milestones/dungeon_achievement_manager.h"

#include "data/backend/backend_manager.h"
#include "data/time/server_clock.h"
#include "dungeon/run_test.h"

namespace Chainkeep {
namespace {

using namespace DungeonAchievementManager;

class MilestoneTest : public RunTest {
 protected:
  MilestoneTest() {
    DungeonAchivementDatabase::Instance().data = {{.dungeon = 0,
                                                   .floor = 2,
                                                   .golds = 7,
                                                   .gems = 3,
                                                   .ticket = 2,
                                                   .stamina = 5,
                                                   .cards = {EFighterKind::ninja0}},
                                                  {.dungeon = 0, .floor = 11},
                                                  {.dungeon = 1, .floor = 3}};
    ServerClock::Instance().Set(Service<Device>().UtcNow());
    BackendManager::Instance().LogIn(true);
    AwaitBackend();
  }
};

TEST_F(MilestoneTest, MilestonesAreTakenInOrderOnceReached) {
  // Floor 1 of dungeon 0, one short of the first milestone on floor 2.
  SetAchievedValue(-1, 1);
  EXPECT_FALSE(ReceiveNextAchievement());

  // Completing dungeon 0 reaches both of its milestones, at floors 2 and 11, though no floor was
  // reported for it. Each call still pays just one of them.
  SetAchievedValue(0, -1);
  ASSERT_TRUE(ReceiveNextAchievement());
  SaveMainData stored = Stored();
  EXPECT_EQ(stored.Golds().TotalNum(), 7);
  EXPECT_EQ(stored.Diamonds().TotalNum(), 3);
  EXPECT_EQ(stored.NumTreasureTickets(), 2);
  // Stamina from a milestone may go above the usual maximum.
  EXPECT_EQ(stored.CurrentStamina(), MAX_STAMINA + 5);
  EXPECT_TRUE(stored.FighterLevel(EFighterKind::ninja0).IsAcquired());
  EXPECT_EQ(stored.ReceivedFloor(), 2);

  EXPECT_TRUE(ReceiveNextAchievement());
  SetAchievedValue(0, 2);
  EXPECT_FALSE(ReceiveNextAchievement());
  SetAchievedValue(0, 3);
  EXPECT_TRUE(ReceiveNextAchievement());
  EXPECT_TRUE(IsLastDungeonAchievementReceived());
  // After the last milestone the next one is still reported as the last, not as empty, so callers
  // must ask whether it has been received.
  EXPECT_EQ(GetNextAchievement().Place(), std::pair(1, 3));
  EXPECT_FALSE(ReceiveNextAchievement());
}

TEST_F(MilestoneTest, ProgressOnlyGrowsAndReportsEachFloorOnce) {
  // Only the first, third and fifth pairs are steps forward. The others fall behind what is
  // already recorded and must change neither the record nor the counts.
  for (const auto [dungeon, floor] : {std::pair{-1, 4}, {-1, 2}, {0, -1}, {-1, 9}, {0, 1}, {0, -1}}) {
    SetAchievedValue(dungeon, floor);
    AwaitBackend();
  }
  EXPECT_EQ(std::pair(record.AchievedDungeon(), record.AchievedFloor()), std::pair(0, 1));

  AchieveData counts;
  BackendManager::Instance().GetAchieveData([&](const AchieveData& answer) { counts = answer; });
  AwaitBackend();
  const int floors = BasicDungeonDatabase::Instance().dungeon[0].TotalFloor();
  for (int floor = 0; floor <= floors; ++floor) {
    // Completing dungeon 0 fills in the floors above 4 that were never reported one by one. The
    // floors already reported stay at 1, and the index just past the top stays at 0.
    EXPECT_EQ(counts.Climbers(0, floor), floor < floors ? 1 : 0) << floor;
    EXPECT_EQ(counts.Climbers(1, floor), floor <= 1 ? 1 : 0) << floor;
  }
}

}  // namespace
}  // namespace Chainkeep
