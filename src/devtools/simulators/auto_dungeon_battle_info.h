#pragma once

#include <string>
#include <vector>

#include "data/kinds/stage_type.h"
#include "platform/storage/record.h"

namespace Chainkeep {

/// One battle of a dungeon simulation.
struct AutoStageBattleInfo {
  int dungeon = 0;
  int floor = 0;
  EStageType stageType = EStageType::normal;
  std::string enemyName;
  std::string waveName;  ///< The wave script; for an enemy that sends none, its own name.
  float playerCardSpeed = 0;
  int playerMaxCombo = 0;
};

/// Which dungeons to simulate, and how often.
struct AutoDungeonBattleInfo {
  /// Each enemy of a dungeon in the order of its first room, but as it stands in its last. Throws for a
  /// dungeon or an enemy that does not exist.
  std::vector<AutoStageBattleInfo> GenerateBattles() const;

  std::vector<int> dungeons;
  std::vector<int> floorFilter;  ///< Empty for every floor.
  int numBattlesPerStage = 0;
  // The card-playing AI heeds neither.
  float playerCardSpeed = 0;
  int playerMaxCombo = 0;
};
CHAINKEEP_RECORD(AutoDungeonBattleInfo, dungeons, floorFilter, numBattlesPerStage, playerCardSpeed,
                 playerMaxCombo)

}  // namespace Chainkeep
