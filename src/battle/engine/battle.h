#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "battle/engine/battle_timer.h"
#include "battle/engine/battle_view.h"
#include "battle/engine/fighters/battle_fighter_manager.h"
#include "battle/engine/lanes/lane_territory.h"
#include "battle/engine/sides/battle_leader.h"
#include "battle/engine/sides/cannon_manager.h"

namespace Chainkeep {

class WavesAI;

enum class EBattleEndReason { enemyDead, playerDead, allEnemyFightersDead };

/// What one side brings to a battle.
struct SideSetup {
  LeaderStatus status;
  std::shared_ptr<ILeaderAI> ai;  ///< None for a side that is played by hand.
  std::shared_ptr<ITable> table;  ///< None for a side that plays no cards.
  float aiSpeed = 1;
  int aiMaxCombo = 0;
  /// False keeps the AI out of the step, and leaves its Init to Battle::InitEnemyAI.
  bool chantsFighter = true;
};

/// All that a battle is made from. MakeRoomSetup builds the one for a room of a run.
struct BattleSetup {
  SideSetup player;
  SideSetup enemy;
  std::string gimmickName;  ///< Empty for none.
  /// The run's own status of the player, if the battle is part of a run. Its hit points, the cannons' too,
  /// and the continue record then follow the battle.
  std::function<LeaderStatus&()> runStatus;
};

/// The battle's rules, whole: the clock, both sides, the fighters and their attacks. It needs a World and
/// nothing else, so the screen, the simulators and the tests all run the same battle.
///
/// One object serves battle after battle (Reset, Start, Finished, Reset...). Its parts keep their addresses
/// and their streams, so a display subscribes once.
class Battle final : public Lifetime {
 public:
  Battle();

  void SetView(Handle<IBattleView> newView) { view = std::move(newView); }

  /// Stops and clears the last battle and prepares this one. The clock runs from here, and with it mana and
  /// wave schedules; nobody moves before Start.
  void Reset(BattleSetup newSetup);
  /// Applies the relics, builds cannons and gimmicks, and steps the battle on every tick until it is decided.
  void Start();
  /// Halts everything where it stands, without a verdict.
  void Stop();
  /// Empties the field and both chains.
  void Clear();
  /// For a set-up that held the enemy's AI back: the enemy plays from now on.
  void InitEnemyAI() {
    InitAI(setup.enemy, enemy);
    enemy.SetChantsFighter(true);
  }
  /// 0 or less takes the player's AI off; 1, 2 and 3 put it on, at the speed scales 1, 2 and 4.
  void SetEnablePlayerAuto(int autoBattle);

  /// From Start until it is decided or stopped, whether or not the clock is paused.
  bool IsRunning() const { return stepping.IsActive(); }
  /// Decided or stopped, and not yet reset.
  bool IsOver() const { return isOver; }
  std::optional<EBattleEndReason> EndReason() const { return endReason; }
  /// A digest of everything that moves, for proving that two runs are the same.
  uint64_t StateHash() const;

  /// At the end of Reset.
  const Stream<>& Prepared() const { return prepared; }
  const Stream<>& Begun() const { return begun; }
  /// Once the battle is decided and stopped. A listener may Reset at once.
  const Stream<EBattleEndReason>& Finished() const { return finished; }

  BattleTimer& Clock() { return clock; }
  BattleLeader& Player() { return player; }
  BattleLeader& Enemy() { return enemy; }
  BattleLeader& Leader(ETeam team) { return team == ETeam::player ? player : enemy; }
  BattleFighterManager& FighterManager() { return fighterManager; }
  LaneTerritory& Territory() { return territory; }
  /// Null unless the enemy sends waves.
  WavesAI* Waves() const;
  IBattleView& View() const { return ViewOrInert(view); }

 private:
  static void InitAI(const SideSetup& side, BattleLeader& leader);
  void Step(float deltaTime);
  std::optional<EBattleEndReason> Judge() const;
  void Finish(EBattleEndReason reason);
  void WriteBack();

  Handle<IBattleView> view;
  BattleSetup setup;
  BattleTimer clock;
  LaneTerritory territory;
  BattleLeader player{*this, ETeam::player};
  BattleLeader enemy{*this, ETeam::enemy};
  BattleFighterManager fighterManager{*this};
  CannonManager cannonManager{*this};

  Subscription stepping;
  Subscription writingBack;
  bool isOver = false;
  std::optional<EBattleEndReason> endReason;
  Subject<> prepared;
  Subject<> begun;
  Subject<EBattleEndReason> finished;
};

}  // namespace Chainkeep
