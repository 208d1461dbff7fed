#pragma once

#include <vector>

#include "data/runs/leader_status.h"
#include "data/runs/stage_info.h"
#include "framework/collections/random_helpers.h"

namespace Chainkeep {

/// Where a saved run continues.
enum class EDungeonResumeState { none, stageSelect, battle, occurence, rest, selectFirstReward };

/// The state of one run through a dungeon or the daily tower, as the save record holds it.
struct DungeonStatus {
  bool IsEveryonesTower() const { return dungeonIndex < 0; }
  int NumFloors() const { return stageInfos.empty() ? 0 : static_cast<int>(stageInfos.front().size()); }
  bool IsContinuable() const { return floor >= 0 && floor != NumFloors() && playerStatus.hp > 0; }
  /// Whether its map is whole and is still that of its dungeon, which a new version may have changed.
  bool FitsItsDungeon() const;
  /// Ends the run but keeps the map, which in the tower lasts all day.
  void ResetProgress();

  LeaderStatus playerStatus;
  int floor = -1;         ///< Of the current room; -1 when no run is in progress.
  int dungeonIndex = -1;  ///< Negative for the daily tower.
  int dungeonRetryCount = MAX_DUNGEON_RETRY_COUNT;
  int rewardCardRandomSeed = 0;  ///< Set when a room is chosen, so that a resumed room repeats its offer.
  int rewardShuffleCount = 0;    ///< Free re-rolls held.
  Tova::FixedRandomizer rewardKindsTypeRandomizer{REWARD_KINDS_TYPE_LENGTH};
  EDungeonResumeState resumeState = EDungeonResumeState::none;
  std::vector<std::vector<StageInfo>> stageInfos;  ///< By lane, then by floor. The tower has one lane.
  std::vector<int> roomIndexes;                    ///< The lane entered on each floor; -1 if not yet.
};
CHAINKEEP_RECORD(DungeonStatus, playerStatus, floor, dungeonIndex, dungeonRetryCount, rewardCardRandomSeed,
                 rewardShuffleCount, rewardKindsTypeRandomizer, resumeState, stageInfos, roomIndexes)

}  // namespace Chainkeep
