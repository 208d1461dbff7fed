#pragma once

#include "battle/engine/battle.h"
#include "battle/screen/battle_lessons.h"
#include "battle/table/table_layout.h"
#include "data/runs/stage_info.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

class AutoBattleButton;
class BattleEndView;
class BattlePauseSceneManager;
class CaptureScreen;
class PartialBlurImageEffect;

/// The battle screen. It turns a room of the run into a battle, deals the player in, and when the rules have
/// given their verdict shows it and hands back to the run (IBattleRun).
class BattleSceneManager final : public Tova::SingletonComponent<BattleSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "Battle";

  /// What is on the screen. Lessons point at these, and lock the table through them.
  struct Parts {
    Node& layer;
    BattlefieldView& field;
    CardTable table;
    /// The player's relics.
    Node& relicArea;
    AutoBattleButton& autoBattleButton;
    BattleEndView& endView;
    BattlePauseSceneManager& pauseSceneManager;
    CaptureScreen& captureScreen;
    PartialBlurImageEffect& blurEffect;
  };

  /// The parts are built on this manager's battle, so they come after it, but before it wakes.
  void SetParts(const Parts& built) { parts.emplace(built); }
  const Parts& GetParts() const { return *parts; }
  /// The point of the layer that lies over a point of the field.
  Vec2 WorldToPosOnCanvas(Vec3 worldPos) const;

  /// Fades the screen in, and a second later prepares and starts the battle.
  void Enter(const StageInfo& info);
  /// Fades the screen out, if it is entered.
  void Exit();

  /// Blurs the field until StartBattle brings it into focus.
  void ReadyBlur();
  /// Prepares the room's battle, with the lesson that it is due. The caller shows the screen first.
  void ResetBattle(const StageInfo& info);
  void StartBattle();
  /// Halts the battle without a verdict.
  void StopBattle();
  /// Empties the table and the field.
  void Clear();
  /// Does nothing unless the clock is running free: not before the start, in a lesson or after the end.
  void PauseBattle();
  void ResumeBattle();
  /// 0 or less is by hand; 1, 2 and 3 are auto-play at the speed scales 1, 2 and 4.
  void SetEnablePlayerAuto(int autoBattle) { battle.SetEnablePlayerAuto(autoBattle); }
  void LoseImmediatelyForDebug(bool isPlayerLose);
  const BattleLessons& Lessons() const { return *lessons; }

  /// As StartBattle sets the clock stepping.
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
  void doAwake() override;
  Task<> EnterAndStart(StageInfo info);
  void SetUpAutoPlay();
  void SetAutoBattle(int autoBattle);
  void FinishBattle(EBattleEndReason reason);
  void OnBack();

  Battle battle;
  std::optional<Parts> parts;
  std::optional<BattleLessons> lessons;
  StageInfo currentStage;
  /// Ends at the next set-up, and with it the music and the hand-over that are still to come.
  Lifetime thisBattle;
  Subject<> ended;
  Subject<StageInfo> won;
};

/// The scene "BattleScene": the layers "Battle" and "BattlePause".
void BuildBattleScene(Node& scene);

}  // namespace Chainkeep
