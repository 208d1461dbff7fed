#pragma once

#include <vector>

#include "data/runs/dungeon_info.h"
#include "data/runs/stage_info.h"
#include "framework/core/singleton.h"
#include "platform/core/stream.h"

namespace Chainkeep {

/// The floor map, layer "StageSelect": the run's rooms from the bottom up, of which those that the current
/// room leads to can be tapped. A room that is done calls DungeonManager::LeaveRoom and then Enter.
class StageSelectSceneManager final : public Tova::SingletonComponent<StageSelectSceneManager> {
 public:
  /// Builds the map of the run in force.
  void CreateStages(const DungeonInfo& info);
  /// Shows the map at the run's current room.
  void Enter();
  void Exit();

  // Each enters the room that the run stands in, and saves.
  void GoToBattle(const StageInfo& room);
  void GoToOccurence();
  void GoToRest();

  void GoToDeckInfo();
  /// Asks whether to give the run up.
  void BackToHome();

  const Stream<>& ObserveStageSelectEntered() const { return onEnterStageSelect; }
  const Stream<>& OnGoToDeckInfo() const { return onGoToDeckInfo; }

 private:
  Subject<> onEnterStageSelect, onGoToDeckInfo;
};

}  // namespace Chainkeep
