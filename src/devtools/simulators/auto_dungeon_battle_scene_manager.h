#pragma once

#include "battle/table/ai/ai_evaluation_factor_database.h"
#include "devtools/simulators/auto_dungeon_battle_info.h"
#include "devtools/simulators/auto_dungeon_battle_result_info.h"
#include "devtools/simulators/battle_simulator.h"

namespace Chainkeep {

class Label;

/// The settings of the dungeon simulator's scene.
struct AutoDungeonBattleConfig : AutoDungeonBattleInfo {
  std::string csvWritePath;
  /// Also writes what it has whenever a dungeon is finished.
  bool writePerDungeon = false;
  /// The factor set that plays the player's cards; with none, the player plays nothing.
  std::string playerFactors{AIEvaluationFactorDatabase::VERY_HARD};
};
CHAINKEEP_DERIVED_RECORD(AutoDungeonBattleConfig, (AutoDungeonBattleInfo), csvWritePath, writePerDungeon,
                         playerFactors)

/// Names the battle that is being fought.
class AutoDungeonBattleDebugInfoView final : public Component {
 public:
  explicit AutoDungeonBattleDebugInfoView(Label& text) : text(text) {}

  /// `index` counts the battles against this enemy, from 1.
  void Set(const AutoStageBattleInfo& battle, int index);

 private:
  Label& text;
};

/// Measures how hard the dungeons are. Each enemy is fought again and again, by players made up to be as
/// strong as a real one on that floor, whose cards the best AI plays on the real table.
class AutoDungeonBattleSceneManager final : public Tova::SingletonComponent<AutoDungeonBattleSceneManager>,
                                            public BattleSimulator {
 public:
  AutoDungeonBattleSceneManager(BattleSceneManager& screen, AutoDungeonBattleDebugInfoView& debugInfoView,
                                AutoDungeonBattleConfig config)
      : BattleSimulator(screen), debugInfoView(debugInfoView), config(std::move(config)) {}

  /// Either replaces a run that is under way, and its results.
  void StartBattles() { StartBattles(config); }
  void StartBattles(const AutoDungeonBattleInfo& info);
  /// The results so far. False if that failed.
  bool WriteToCSV() const;

  /// Throws before the first battle.
  const AutoStageBattleInfo& CurrentBattleInfo() const { return battles.at(currentBattleIndex); }
  const Stream<AutoDungeonBattleResultInfo>& BattlesEnd() const { return battlesEnd; }

 private:
  void Start() override;
  Task<> Run();
  Task<> Fight();
  void ResetBattle();
  void ShowVerdict(EBattleEndReason reason) const;

  AutoDungeonBattleDebugInfoView& debugInfoView;
  AutoDungeonBattleConfig config;
  std::vector<AutoStageBattleInfo> battles;
  int currentBattleIndex = 0;
  AutoDungeonBattleResultInfo results{config.dungeons, config.numBattlesPerStage, config.csvWritePath};
  Subscription run;
  Subject<AutoDungeonBattleResultInfo> battlesEnd;
};

}  // namespace Chainkeep
