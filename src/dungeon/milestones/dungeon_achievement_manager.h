#pragma once

#include <span>

#include "dungeon/milestones/dungeon_achivement_database.h"

/// The rules of the dungeon milestones. They are taken in order, so one place in the save record tells which
/// have been.
namespace Chainkeep::DungeonAchievementManager {

/// Records that `dungeonIndex` is the last dungeon completed and `floorIndex` (-1 for none) the floor won in
/// the next, and reports the new floors to the backend. Progress never shrinks. The caller saves.
void SetAchievedValue(int dungeonIndex, int floorIndex);

bool CanReceiveAchievement(const DungeonAchivement& achievement);
std::span<const DungeonAchivement> GetReceivedAchievements();
std::span<const DungeonAchivement> GetNoReceivedAchievements();
/// The first that has not been taken, or the very last.
const DungeonAchivement& GetNextAchievement();
bool IsLastDungeonAchievementReceived();
/// Whether the next milestone has been reached and waits to be taken.
bool HasReceivableAchievement();
/// Pays that waiting milestone and saves. False if there is none.
bool ReceiveNextAchievement();

/// The share of all players, 0..1, who have reached that floor.
float GetAttainerRate(int dungeonIndex, int floorIndex);

}  // namespace Chainkeep::DungeonAchievementManager
