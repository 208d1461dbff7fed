#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/runs/dungeon_info.h"
#include "data/runs/stage_info.h"
#include "dungeon/tower/tower_opponents.h"

// The making of a tower run. "The day" is the stored one, which lasts until its result has been collected.
namespace Chainkeep {

DungeonInfo TodaysTower();

/// The tower's one lane. Its battle floors take the opponents in order, and every floor draws a gimmick set
/// from the global generator.
std::vector<StageInfo> GenerateRandomStages(std::span<const EveryonesTowerEnemyData> players,
                                            std::span<const std::string> gimmicks);

/// Whether the day's opponents and map are still to be made.
bool IsNeedUpdateStageData();
/// Makes them, from the records of the day before. Nothing is written.
void SetUpTowerDay(TowerOpponents records);
/// Counts a play, puts a fresh player at the foot of the day's map as the run in force, and writes the
/// record.
void BeginTowerPlay();

}  // namespace Chainkeep
