/*
 * Turns a choice of dungeons and floors into a list of battles, by walking the rooms of each
 * dungeon floor by floor and repeating every enemy found there.
 */
#include "devtools/simulators/auto_dungeon_battle_info.h"

#include "battle/engine/enemies/enemy_database.h"
#include "data/runs/dungeon_info.h"

namespace Chainkeep {
namespace {

std::vector<AutoStageBattleInfo> CollectEnemies(const AutoDungeonBattleInfo& info, int index) {
  const auto& dungeons = BasicDungeonDatabase::Instance().dungeon;
  if (index < 0 || index >= std::ssize(dungeons)) {
    throw std::out_of_range(fmt::format("there is no dungeon {}", index));
  }
  std::vector<AutoStageBattleInfo> stages;
  for (int floor = 0; floor < dungeons[index].TotalFloor(); ++floor) {
    // Skipped floors never reach the search below, so the filter also decides which room of an
    // enemy is its last.
    if (!info.floorFilter.empty() && std::ranges::count(info.floorFilter, floor) == 0) continue;
    for (int lane = 0; lane < NUM_ROOM_IN_FLOOR; ++lane) {
      const DungeonRoomBaseData* room = dungeons[index].GetRoomData(lane, floor);
      if (!room || room->enemyName.empty()) continue;
      const EnemyData& enemy = EnemyDatabase::Instance().Get(room->enemyName);
      // An enemy met again overwrites its entry in place. One found on floors 2 and 5 keeps its
      // early position in the list but is fought as on floor 5; with a filter of only 2 it stays
      // as on floor 2.
      const auto known = std::ranges::find(stages, enemy.name, &AutoStageBattleInfo::enemyName);
      (known != stages.end() ? *known : stages.emplace_back()) = {
          .dungeon = index,
          .floor = floor,
          .stageType = room->stageType,
          .enemyName = enemy.name,
          .waveName = enemy.aiName == EnemyData::WAVES_AI ? enemy.spawnKindName : enemy.name,
          .playerCardSpeed = info.playerCardSpeed,
          .playerMaxCombo = info.playerMaxCombo};
    }
  }
  return stages;
}

}  // namespace

std::vector<AutoStageBattleInfo> AutoDungeonBattleInfo::GenerateBattles() const {
  std::vector<AutoStageBattleInfo> battles;
  for (const int dungeon : dungeons) {
    for (const AutoStageBattleInfo& stage : CollectEnemies(*this, dungeon)) {
      // The repeats of one enemy follow each other directly. A count of zero or less adds nothing.
      battles.insert(battles.end(), std::max(numBattlesPerStage, 0), stage);
    }
  }
  return battles;
}

}  // namespace Chainkeep
