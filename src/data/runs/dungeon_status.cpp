/*
 * Decides whether a saved run can still be played on its dungeon's map, and clears a run's
 * progress. The checks build on each other: HasShape proves the sizes and the floor that
 * HasSameEnemies and FitsItsDungeon then index without bounds checks.
 */
#include "data/runs/dungeon_status.h"

#include "data/runs/dungeon_info.h"

namespace Chainkeep {
namespace {

bool HasShape(const DungeonStatus& run, int lanes, int floors) {
  const auto isWhole = [&](const std::vector<StageInfo>& lane) { return std::ssize(lane) == floors; };
  return std::ssize(run.stageInfos) == lanes && std::ranges::all_of(run.stageInfos, isWhole) &&
         std::ssize(run.roomIndexes) == floors && std::ranges::max(run.roomIndexes) < lanes &&
         run.floor >= 0 && run.floor < floors;
}

/// An enemy that the dungeon no longer names may be gone from the enemy table too.
bool HasSameEnemies(const DungeonStatus& run, const DungeonInfo& dungeon) {
  for (int lane = 0; lane < NUM_ROOM_IN_FLOOR; ++lane) {
    for (int floor = 0; floor < run.NumFloors(); ++floor) {
      const DungeonRoomBaseData* room = dungeon.GetRoomData(lane, floor);
      if (!room || room->enemyName != run.stageInfos[lane][floor].enemyName) return false;
    }
  }
  return true;
}

}  // namespace

bool DungeonStatus::FitsItsDungeon() const {
  // HasShape calls std::ranges::max on this list, which needs at least one element.
  if (roomIndexes.empty()) return false;
  // The tower has a negative dungeonIndex, so it must be handled before the index is used on
  // dungeons.
  if (IsEveryonesTower()) return HasShape(*this, 1, MAX_EVERYONES_TOWER_FLOOR);
  const std::vector<DungeonInfo>& dungeons = BasicDungeonDatabase::Instance().dungeon;
  if (dungeonIndex >= std::ssize(dungeons)) return false;
  const DungeonInfo& dungeon = dungeons[dungeonIndex];
  // The lane is -1 until a room is entered, so a run without one on its current floor does not
  // fit.
  return HasShape(*this, NUM_ROOM_IN_FLOOR, dungeon.TotalFloor()) && roomIndexes[floor] >= 0 &&
         HasSameEnemies(*this, dungeon);
}

void DungeonStatus::ResetProgress() {
  playerStatus.hp = 0;
  // Either hp 0 or floor -1 is enough to make IsContinuable false.
  floor = -1;
  dungeonRetryCount = MAX_DUNGEON_RETRY_COUNT;
  rewardCardRandomSeed = 0;
  rewardKindsTypeRandomizer.Reset(REWARD_KINDS_TYPE_LENGTH);
}

}  // namespace Chainkeep
