#pragma once

#include <optional>
#include <vector>

#include "data/runs/dungeon_info.h"
#include "dungeon/map/map_plan.h"
#include "framework/core/singleton.h"
#include "platform/core/stream.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

class CanvasLine;
class ScrollView;
class StageSelectBackgroundController;
class StageSelectCurrentPosition;
class StageSelectPanel;
namespace Tova {
class SceneObjectPool;
}

/// The floor map: the run's rooms from the bottom up, of which those that the current room leads to can be
/// tapped. A room that is done calls Enter and DungeonManager::LeaveRoom.
class StageSelectSceneManager final : public Tova::SingletonComponent<StageSelectSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "StageSelect";

  struct Parts {
    ScrollView& scrollView;
    /// In the scrolled content, with its origin in the middle of floor 0.
    Node& map;
    StageSelectBackgroundController& backgroundController;
    Tova::SceneObjectPool &linePool, &panelPool;
    Node& currentPosition;
    StageSelectCurrentPosition& hpBars;
    Node& backToHomeButton;
  };

  explicit StageSelectSceneManager(Parts parts) : parts(parts) {}

  /// Builds the map of the run in force.
  void CreateStages(const DungeonInfo& info);
  /// Shows the map at the run's current room.
  void Enter();
  void Exit();

  /// Leaves the map for that room.
  void ChooseRoom(int lane, int floor);
  // Each enters the room that the run stands in, and saves.
  void GoToBattle(const StageInfo& room);
  void GoToOccurence();
  void GoToRest();

  void GoToDeckInfo();
  /// Only while the map shows, and not before the first lessons are over.
  bool CanGiveUp() const;
  /// Asks whether to give the run up.
  void BackToHome();

  const Stream<>& ObserveStageSelectEntered() const { return onEnterStageSelect; }
  const Stream<>& ObserveStageSelectExited() const { return onExitStageSelect; }
  const Stream<>& OnGoToDeckInfo() const { return onGoToDeckInfo; }

  void OnRectChanged() override { FitContent(); }

 private:
  void doAwake() override;
  void FitContent() const;
  /// How much lower than the window's middle the first floors stand in a window taller than the canvas, in
  /// canvas units.
  float Lowering() const;
  void ShowProgress();
  void Sweep();
  void Focus(int floor);
  void ScrollTo(int floor);
  /// The scroll offset that brings that floor into view: to the middle, or lower in a tall window.
  float OffsetOf(int floor) const;
  void GiveUp();

  Parts parts;
  std::optional<MapPlan> plan;
  std::vector<StageSelectPanel*> panels;
  std::vector<CanvasLine*> lines;  ///< One for each of the plan's roads.
  Tween sweep;
  Subject<> onEnterStageSelect, onExitStageSelect, onGoToDeckInfo;
};

void BuildStageSelectScene(Node& scene);

}  // namespace Chainkeep
