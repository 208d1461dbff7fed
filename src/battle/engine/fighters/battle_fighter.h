#pragma once

#include "battle/engine/attacks/attack_obj.h"
#include "battle/engine/battle_view.h"
#include "battle/engine/fighters/damagable.h"
#include "battle/engine/fighters/parameter_filter.h"
#include "battle/engine/fighters/status_effects.h"
#include "data/fighters/fighter_data.h"

namespace Chainkeep {

class Battle;
class BattleLeader;

/// One unit on the field: a played card, a cannon or a gimmick. It walks its lane and launches attack objects
/// at the target that the manager gives it.
///
/// A change of state is only a request until the manager's next state pass. The last request wins, except
/// that nothing replaces a requested death.
class BattleFighter : public IDamagable {
 public:
  enum class EState { wait, marching, attacking, bendingBack, rigid, freeze, paralysed, deading, died };

  /// Of the drop-in animation at speed scale 1.
  static constexpr float APPEAR_SECONDS = 0.48f;

  /// Fighters come from BattleFighterManager::Birth, which lists one and then calls Set.
  BattleFighter(Battle& battle, CardPtr card, Vec3 pos, ETeam team, int line);
  /// Applies the unique skill and dresses the view, whose aura shows the combo.
  virtual void Set(int combo);

  // The step.
  void UpdateFighter(float deltaTime);
  void UpdateState();
  /// Out of the queue: it shows itself, and marches when its appearance is over.
  void PlayAppear();
  void GoToMarch();
  void GoToAttack(IDamagable& target);
  void GoToDeath();
  void GetRigid() { Request(EState::rigid); }
  void ReleaseFromRigid();
  void StopBattle();

  // Attacks.
  void Attack();
  void AttackNormal(IDamagable& opponent, const AttackObjData& attackData, float amount);
  void RangeAction(const AttackObjData& attackData, float amount, int originalLine, Vec3 objPos);
  bool IsInsideAttackRange(Vec3 pos, float radius) const;
  bool IsInsideAttackRangeForLeader(Vec3 pos) const;
  static bool IsInside(const BattleFighter& a, const BattleFighter& b, float range) {
    return glm::distance(a.position, b.position) < range;
  }
  /// Those whom it has passed on its lane are no targets.
  bool OpponentIsRightBehindMe(const BattleFighter& opponent) const;

  // What is done to it. Cannons only take damage; a fighter without speed is never moved.
  void Damage(float damage, IDamagable* counterTarget, ETeam attackTeam, float bashDistance) override;
  void Bash(float distance) override;
  bool Death() override;
  void Freeze() override;
  void AddPoison(int amount, ETeam attackTeam) override;
  void HealHP(float amount);
  void Paralyse(float seconds);
  /// Slides it onto that lane, wearing the mark meanwhile.
  void PullToOtherLine(int line, EEffect mark);

  // Stats. A rate is a share of the card's total.
  void SetHP(float newHp, float newMaxHp);
  void IncreaseMaxHP(float amount);
  void SetOffence(float value) { offence = value; }
  void IncreaseOffenceByRate(float rate) { offence += data->TotalOffence() * rate; }
  void IncreaseHPByRate(float rate) { IncreaseMaxHP(data->TotalHp() * rate); }
  void IncreaseSpeedByRate(float rate) { speed += data->TotalSpeed() * rate; }
  void IncreaseAttackSpeedByRate(float rate) { attackSpeed += data->TotalAttackSpeed() * rate; }
  /// Only the part beyond arm's length grows.
  void IncreaseAttackRangeByRate(float rate);
  void SetAttackInterval(float seconds);
  void IncreaseCriticalRate(float rate) { criticalRate += rate; }
  void SetBashRate(float rate) { bashRate = rate; }
  void SetAttackObjData(AttackObjData row) { attackObjData = std::move(row); }
  ParameterFilter<float>& OffenceFilter() { return offenceFilter; }
  ParameterFilter<float>& DamageFilter() { return damageFilter; }
  /// Has the view show by how much the stats exceed the card's, if any does.
  void BirthIncreaseEffect() const;

  /// Summons a card for that side, level with this fighter.
  BattleFighter& SpawnSomething(CardPtr card, int line, BattleLeader& side) const;
  void SpawnClone(int line) const;
  bool CanClone() const { return !isClone; }

  void SetTeam(ETeam newTeam);
  void SetPosition(Vec3 pos) { position = pos; }
  void SetVisible(bool isVisible) const { View().SetVisible(isVisible); }
  void SetCannonDir(bool isLeft) const { View().SetDir(isLeft); }
  /// The side that is credited with picking it up or breaking it.
  void SetSubLeader(BattleLeader* leader) { subLeader = leader; }

  EState State() const { return state; }
  bool IsLive() const final { return state < EState::deading; }
  bool IsWaiting() const { return state == EState::wait; }
  bool IsMarching() const { return state == EState::marching; }
  bool IsAttacking() const { return state == EState::attacking; }
  bool IsDied() const { return state == EState::died; }
  bool IsDamagable() const { return IsLive() && source.isDamagable; }
  bool IsDetectableByOpponents() const { return IsDamagable() && state != EState::bendingBack; }
  bool IsLeader() const final { return false; }
  bool IsPlayerSide() const { return team == ETeam::player; }
  bool IsEnemySide() const { return team == ETeam::enemy; }
  bool IsNeutralSide() const { return team == ETeam::neutral; }
  bool IsCannon() const { return source.isCannon; }
  bool IsItem() const { return source.IsManaPod(); }
  bool IsHealer() const { return source.uniqueSkill == EFighterSkillKind::rangeHeal; }
  bool IsFullHP() const { return hp == maxHP; }
  bool HasBeenMovedToOtherLine() const { return hasBeenMovedToOtherLine; }

  const FighterData& Data() const { return *data; }
  EFighterKind Kind() const { return source.kind; }
  ETeam GetTeam() const final { return team; }
  Vec3 Position() const final { return position; }
  int LineIndex() const { return lineIndex; }
  float GetHP() const final { return hp; }
  float MaxHP() const { return maxHP; }
  float GetOffence() const final { return offenceFilter.Calc(offence); }
  float Size() const { return data->size; }
  float Radius() const { return data->size * 0.5f; }
  float Speed() const { return speed; }
  float AttackSpeed() const { return attackSpeed; }
  float AttackRange() const { return attackRange; }
  /// Seconds since its last attack.
  float AttackTimer() const { return battleTimer; }
  int Poison() const { return poison.Poison(); }
  IDamagable* BattleOpponent() const { return battleOpponent.Get(); }
  BattleFighter* AsFighter() final { return this; }
  /// Null for a neutral.
  BattleLeader* Leader() const;
  BattleLeader* SubLeader() const { return subLeader; }
  Battle& GetBattle() const { return battle; }
  IFighterView& View() const { return ViewOrInert(view); }

  /// The step's length, after each of its updates.
  const Stream<float>& OnUpdate() const { return onUpdate; }
  /// Once, when it starts dying.
  const Stream<>& OnDeath() const { return onDeath; }
  const Stream<DamageInfo>& OnDamaged() const { return onDamaged; }
  const Stream<>& OnBattleStopped() const { return onBattleStopped; }
  /// Each object that it launches: first to be modified, then as done. AfterAttack leaves out heals.
  const Stream<AttackObj*>& InAttack() const { return inAttack; }
  const Stream<AttackObj*>& AfterAction() const { return afterAction; }
  Stream<AttackObj*> AfterAttack() const;

 protected:
  float hp;
  float maxHP;
  ParameterFilter<float> damageFilter;
  Subject<DamageInfo> onDamaged;

 private:
  void Request(EState next);
  bool IsDoomed() const { return nextState >= EState::deading; }
  bool IsImmovable() const { return data->speed == 0 || IsCannon(); }
  void UpdateMarching(float deltaTime);
  void UpdateAttacking(float deltaTime);
  void Launch(const AttackObjData& attackData, AttackLaunch launch);
  void ArmBomb();

  Battle& battle;
  CardPtr data;
  const FighterDataSource& source;
  Vec3 position;
  ETeam team;
  int lineIndex;
  EState state = EState::wait;
  EState nextState = EState::wait;
  int stateCounter = 0;  // Updates since the state began.
  Handle<IDamagable> battleOpponent;
  float battleTimer = 0;

  AttackObjData attackObjData;
  float offence;
  ParameterFilter<float> offenceFilter;
  float attackRange;
  float attackSpeed;
  float speed;
  float durability;  // Hits left until a knock-back.
  float criticalRate;
  float bashRate = 0;

  bool hasBeenMovedToOtherLine = false;
  bool isClone = false;
  BattleLeader* subLeader = nullptr;
  FighterPoison poison{*this};
  FighterFreeze freeze{*this};
  Tween knockBack;
  Handle<IFighterView> view;

  Subject<float> onUpdate;
  Subject<> onDeath;
  Subject<> onBattleStopped;
  Subject<AttackObj*> inAttack;
  Subject<AttackObj*> afterAction;
};

}  // namespace Chainkeep
