#pragma once

#include "battle/engine/battle.h"
#include "data/runs/stage_info.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// The battle screen. It turns a room of the run into a battle, deals the player in, and when the rules have
/// given their verdict shows it and hands back to the run (IBattleRun).
class BattleSceneManager final : public Tova::SingletonComponent<BattleSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "Battle";

  /// Fades the screen in, and a second later prepares and starts the battle.
  void Enter(const StageInfo& info);
  /// Fades the screen out, if it is entered.
  void Exit();

  /// Blurs the field until StartBattle brings it into focus.
  void ReadyBlur();
  /// Prepares the room's battle. The caller shows the screen first.
  void ResetBattle(const StageInfo& info);
  void StartBattle();
  /// Halts the battle without a verdict.
  void StopBattle();
  /// Empties the table and the field.
  void Clear();
  void PauseBattle();
  void ResumeBattle();
  /// 0 or less is by hand; 1, 2 and 3 are auto-play at the speed scales 1, 2 and 4.
  void SetEnablePlayerAuto(int autoBattle) { battle.SetEnablePlayerAuto(autoBattle); }
  void LoseImmediatelyForDebug(bool isPlayerLose);

  const Stream<>& ObserveBattleBegun() const { return battle.Begun(); }
  /// When a battle is decided, and also just before each one begins.
  const Stream<>& ObserveBattleEnded() const { return ended; }
  const Stream<LaneTerritory::Shares>& ObserveDominantChanged() {
    return battle.Territory().ObserveDominantChanged();
  }
  /// The room of every battle that is won.
  const Stream<StageInfo>& Won() const { return won; }

  Battle& GetBattle() { return battle; }
  BattleLeader& GetPlayerLeader() { return battle.Player(); }
  ChantField& GetChantField() { return battle.Player().GetChantField(); }
  ComboManager& GetComboManager() { return battle.Player().Combos(); }
  BattleFighterManager& GetBattleFighterManager() { return battle.FighterManager(); }

 private:
  Battle battle;
  Subject<> ended;
  Subject<StageInfo> won;
};

/// The scene "BattleScene": the layers "Battle" and "BattlePause".
void BuildBattleScene(Node& scene);

}  // namespace Chainkeep
