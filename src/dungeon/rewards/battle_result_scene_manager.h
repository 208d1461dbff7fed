#pragma once

#include "framework/core/singleton.h"

namespace Chainkeep {

class Image;
class Label;
class ResultCardRewardManager;

/// The screen after a won battle below the last floor. It frames the reward picker, keeps the run's stock of
/// free re-rolls, and leads back to the map.
class BattleResultSceneManager final : public Tova::SingletonComponent<BattleResultSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "BattleResult";

  struct Parts {
    Label &dungeonNameText, &winLoseText;
    Image& towerImage;
    /// Tells that a knock-out has earned a re-roll.
    Node& knockOutBonus;
    ResultCardRewardManager& resultCardRewardManager;
    Node& nextButton;
  };

  explicit BattleResultSceneManager(Parts parts) : parts(parts) {}

  /// At the end of every battle, some seconds before Enter. A win rolls the first offer.
  void SetResult(bool isWin, bool isKnockOut);
  void Enter();
  /// Leaves the battle and this screen for the map, and saves.
  void GoToStageSelect();
  /// Passes up the picks that are left.
  void GoToNext() { GoToStageSelect(); }
  void Exit();

 private:
  void doAwake() override;

  Parts parts;
};

void BuildBattleResultScene(Node& scene);

}  // namespace Chainkeep
