#pragma once

#include <memory>

#include "battle/engine/enemies/leader_ai.h"
#include "battle/engine/field_geometry.h"
#include "battle/engine/fighters/damagable.h"
#include "battle/engine/lanes/chant_field.h"
#include "battle/engine/lanes/mana_gauge.h"
#include "battle/engine/sides/full_combo_cannon.h"
#include "battle/engine/sides/wait_sally_field.h"
#include "data/runs/leader_status.h"

namespace Chainkeep {

class Battle;
class ITable;

/// A relic that has just acted, for its icon to pulse.
struct RelicPulse {
  ERelicKind kind = ERelicKind::none;
  int combo = 0;
};

/// One side of a battle: its fortress, and all that belongs to the side (mana, chain, queue, AI, relics). The
/// fortress is a target like any fighter, but never moves or attacks.
class BattleLeader final : public IDamagable {
 public:
  enum class EState { wait, marching, attacking, deading, died };

  BattleLeader(Battle& battle, ETeam team) : battle(battle), team(team) {}

  /// Takes a copy of the status for a new battle, whose clock must have been started.
  void Init(std::shared_ptr<ILeaderAI> ai, const LeaderStatus& newStatus, std::shared_ptr<ITable> newTable,
            bool runsAI);
  void StartBattle();
  void StopBattle();
  /// The AI, then the queue, then the fortress's state.
  void UpdateBattle(float deltaTime);

  void Damage(float amount, IDamagable* counterTarget, ETeam attackTeam, float bashDistance) override;
  void AddPoison(int amount, ETeam) override { poison += amount; }
  void Bash(float) override {}
  void Freeze() override {}
  bool Death() override { return false; }
  bool IsLive() const override { return status.hp > 0; }
  bool IsLeader() const override { return true; }
  float GetHP() const override { return status.hp; }
  float GetOffence() const override { return 0; }
  ETeam GetTeam() const override { return team; }
  Vec3 Position() const override { return Field::FortressPos(team); }

  void HealHP(float amount) { status.hp = std::min(status.maxHp, status.hp + amount); }
  /// Hit points then stay at 1 or more, until the next Init.
  void SetImmortal(bool value) { isImmortal = value; }
  bool IsImmortal() const { return isImmortal; }
  /// Whether its AI plays; Init sets it for the battle.
  void SetChantsFighter(bool value) { chantsFighter = value; }
  void ChangeAI(std::shared_ptr<ILeaderAI> ai) { leaderAI = std::move(ai); }
  void SpeedUp() { speedUp = true; }
  void LoseImmediatelyForDebug() { status.hp = 0; }
  void GoToMarch();
  void GoToAttack(IDamagable& target);
  /// If Parameters switch that on, the fighter's death gives this side a little mana.
  void RecoverManaOnDeathOf(BattleFighter& fighter);
  void PulseRelic(ERelicKind kind) const { relicPulsed.Emit({kind, chantField.Combos().Combo()}); }

  EState State() const { return state; }
  float StateTimer() const { return stateTimer; }
  bool IsDied() const { return state == EState::died; }
  bool IsPlayerSide() const { return team == ETeam::player; }
  float MaxHP() const { return status.maxHp; }
  int Poison() const { return poison; }
  IDamagable* BattleOpponent() const { return battleOpponent.Get(); }
  Vec3 SummonPos(int line) const { return Field::SummonPos(team, line); }

  /// This battle's copy.
  LeaderStatus& Status() { return status; }
  const LeaderStatus& Status() const { return status; }
  Battle& GetBattle() const { return battle; }
  BattleLeader& Opponent() const;
  ManaGauge& Gauge() { return gauge; }
  const ManaGauge& Gauge() const { return gauge; }
  /// The AI, if it keeps a pace of its own; else the mana gauge.
  ISummonGauge& GetSummonGauge();
  ChantField& GetChantField() { return chantField; }
  ComboManager& Combos() { return chantField.Combos(); }
  WaitSallyField& SallyField() { return sallyField; }
  FullComboCannon& ComboCannon() { return comboCannon; }
  /// Null for a side that plays no cards.
  ITable* GetTable() const { return table.get(); }
  /// Ends at the next Init.
  Lifetime& ThisBattle() { return thisBattle; }

  /// A new battle's status is in place: the time to show its relics and to pose the fortress.
  const Stream<>& Initialized() const { return initialized; }
  /// Right after Initialized, and then in each frame in which the hit points have changed.
  const Stream<float>& HpChanged() const { return hpChanged; }
  /// The hit points have reached 0, and slow motion begins.
  const Stream<>& Fallen() const { return fallen; }
  const Stream<RelicPulse>& RelicPulsed() const { return relicPulsed; }

 private:
  void OnHpChanged(float hp);
  void TakePoison();

  Battle& battle;
  ETeam team;
  LeaderStatus status;
  ManaGauge gauge;
  ChantField chantField{*this};
  WaitSallyField sallyField{*this};
  FullComboCannon comboCannon{*this};
  std::shared_ptr<ITable> table;
  std::shared_ptr<ILeaderAI> leaderAI;
  bool chantsFighter = true;

  EState state = EState::wait;
  EState nextState = EState::wait;
  float stateTimer = 0;
  Handle<IDamagable> battleOpponent;
  int poison = 0;
  bool speedUp = false;
  bool isImmortal = false;

  Subject<> initialized;
  Subject<float> hpChanged;
  Subject<> fallen;
  Subject<RelicPulse> relicPulsed;
  Lifetime thisBattle;
  Lifetime relicEffects;
};

}  // namespace Chainkeep
