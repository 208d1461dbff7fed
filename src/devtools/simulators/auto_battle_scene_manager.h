#pragma once

#include "devtools/simulators/auto_battles_info.h"
#include "devtools/simulators/battle_simulator.h"

namespace Chainkeep {

class Button;
class Label;

/// Plays decks against each other, with the card-playing AI on both sides. It starts by itself.
class AutoBattleSceneManager final : public Component, public BattleSimulator {
 public:
  AutoBattleSceneManager(BattleSceneManager& screen, AutoBattlesInfo testInfo)
      : BattleSimulator(screen), testInfo(std::move(testInfo)) {}

  /// Either replaces a series that is under way.
  void StartBattles() { StartBattles(testInfo); }
  void StartBattles(const AutoBattlesInfo& info);
  const Stream<AutoBattlesResultInfo>& BattlesEnd() const { return battlesEnd; }

 private:
  void Start() override;
  Task<> RunSeries(std::vector<AutoBattleInfo> battles);
  void ResetBattle(const AutoBattleInfo& info);

  AutoBattlesInfo testInfo;
  Subscription series;
  Subject<AutoBattlesResultInfo> battlesEnd;
};

/// The panel that lists a series' results, and offers to run it again.
class AutoBattleResultSceneManager final : public Component {
 public:
  static constexpr float OFF_SCREEN_X = 1000;

  AutoBattleResultSceneManager(Label& text, Button& restartButton)
      : text(text), restartButton(restartButton) {}

  void Enter(const AutoBattlesResultInfo& results);
  void Exit() { SlideTo(OFF_SCREEN_X); }
  const Stream<>& NextBattle() const { return nextBattle; }

 private:
  void Awake() override;
  void SlideTo(float x);

  Label& text;
  Button& restartButton;
  Subject<> nextBattle;
};

/// Shows the results when a series ends, and starts it again when the panel asks.
class AutoBattleLayerSwitcher final : public Component {
 public:
  AutoBattleLayerSwitcher(AutoBattleSceneManager& battleManager, AutoBattleResultSceneManager& resultManager)
      : battleManager(battleManager), resultManager(resultManager) {}

 private:
  void Start() override;

  AutoBattleSceneManager& battleManager;
  AutoBattleResultSceneManager& resultManager;
};

}  // namespace Chainkeep
