#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/kinds/stage_type.h"

namespace Chainkeep {

/// What the results of one row have in common.
struct AutoStageKey {
  bool operator==(const AutoStageKey&) const = default;

  int dungeon = 0;
  int floor = 0;
  EStageType stageType = EStageType::normal;
  std::string waveName;
};

struct AutoStageBattleResultInfo : AutoStageKey {
  float seconds = 0;
  float damage = 0;  ///< To the player's fortress and cannons together.
  bool isPlayerWin = false;
  bool isKnockOut = false;
};

/// One row of the CSV file.
struct AutoStageBattleTotalResultInfo : AutoStageKey {
  void AddResult(const AutoStageBattleResultInfo& result) { list.push_back(result); }
  std::string ToString() const;

  std::vector<AutoStageBattleResultInfo> list;
};

/// The results of a dungeon simulation, and their CSV file.
struct AutoDungeonBattleResultInfo {
  void AddResult(const AutoStageBattleResultInfo& result);
  std::string ToString() const;
  void PrintLog() const;
  /// Names the file by the configuration and the local time. On failure it logs the reason and returns false.
  bool WriteToCSV(const std::filesystem::path& dataDir) const;

  std::vector<int> dungeons;
  int numBattlesPerStage = 0;
  std::string csvWritePath;  ///< Goes before the file's name as it is, so a folder ends with a slash.
  std::vector<AutoStageBattleTotalResultInfo> list;
};

}  // namespace Chainkeep
