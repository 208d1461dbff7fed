#pragma once

#include <vector>

#include "battle/engine/attacks/attack_obj_database.h"
#include "battle/engine/battle_view.h"
#include "battle/engine/fighters/damagable.h"
#include "platform/core/stream.h"

namespace Chainkeep {

class AttackObjManager;
class BattleFighter;

/// What an attacker puts into one attack.
struct AttackLaunch {
  Vec3 position{};
  Vec3 velocity{};
  ETeam team = ETeam::player;
  float offence = 0;  ///< The damage or healing, before all modifiers.
  int originalLine = 0;
  Handle<IDamagable> target;  ///< None for an attack along the lane.
  Handle<IDamagable> counterTarget;
  float criticalRate = 0;
  float bashRate = 0;
  float bashDistance = 0;  ///< Of the knock-back when the target's durability gives out.
};

/// A cut, shot, spell or heal under way. It moves in a straight line and hits what it touches, each target
/// once. Objects are reused: a handle to one, and whatever is bound to it, ends when it is spent.
class AttackObj final : public Lifetime {
 public:
  enum class EState { live, inactive, died };

  explicit AttackObj(AttackObjManager& manager) : manager(manager) {}

  void Set(const AttackObjData& row, AttackLaunch newLaunch);
  void Update(float deltaTime);
  void Retire();

  /// Live, and below its number of targets.
  bool CanAttackAny() const { return state == EState::live && std::ssize(attackedList) < data.maxCount; }
  bool IsAttackable(const IDamagable& target) const;
  bool IsInsideAttackRangeForFighter(const BattleFighter& fighter) const;
  bool IsInsideAttackRangeForLeader(Vec3 leaderPos) const;
  void DamageOrHeal(IDamagable& target);

  // For listeners of BattleFighter::InAttack.
  void SetPoison(int amount) { poison = amount; }
  void SetIncreaseOffenceByRate(float rate) { increaseOffence = launch.offence * rate; }
  void SetAdditonalDamage(float damage) { additionalDamage = damage; }
  /// Each target, after it has taken the damage. Subscribe with this object as the owner.
  const Stream<IDamagable*>& OnHit() const { return onHit; }

  const AttackObjData& Data() const { return data; }
  bool IsDied() const { return state == EState::died; }
  Vec3 Position() const { return launch.position; }
  ETeam Team() const { return launch.team; }
  float Offence() const { return launch.offence; }
  /// A heal reaches its own side; anything else the other side and the neutrals.
  bool Targets(ETeam team) const;

 private:
  struct Amount {
    float value = 0;
    bool isCritical = false;
  };

  Amount GenerateAmount(float offence, const BattleFighter* fighter) const;
  void Damage(IDamagable& target);
  void HealHP(BattleFighter& fighter);
  void Emit(EEffect effect) const;
  void ViewOnHit(EEffect effect);
  void StopIfSpent();

  AttackObjManager& manager;
  AttackObjData data;
  AttackLaunch launch;
  EState state = EState::died;
  float lifeTimeCounter = 0;
  float viewLifeTimeCounter = 0;
  float increaseOffence = 0;
  float additionalDamage = 0;
  int poison = 0;
  std::vector<Handle<IDamagable>> attackedList;
  Subject<IDamagable*> onHit;
  Handle<IAttackObjView> view;
};

}  // namespace Chainkeep
