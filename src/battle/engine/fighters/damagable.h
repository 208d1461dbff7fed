#pragma once

#include "data/kinds/team.h"
#include "platform/core/lifetime.h"
#include "platform/core/math.h"

namespace Chainkeep {

class BattleFighter;

class IAttackable {
 public:
  virtual ~IAttackable() = default;

  virtual float GetOffence() const = 0;
};

/// What can be hit: a fighter or a fortress.
class IDamagable : public Lifetime, public IAttackable {
 public:
  /// `bashDistance` is how far the hit knocks back if it uses up the target's durability.
  virtual void Damage(float damage, IDamagable* counterTarget, ETeam attackTeam, float bashDistance) = 0;
  virtual void Bash(float distance) = 0;
  /// Kills it outright, if it can be.
  virtual bool Death() = 0;
  virtual void Freeze() = 0;
  virtual void AddPoison(int amount, ETeam attackTeam) = 0;

  virtual bool IsLive() const = 0;
  virtual float GetHP() const = 0;
  virtual bool IsLeader() const = 0;
  virtual ETeam GetTeam() const = 0;
  virtual Vec3 Position() const = 0;
  /// Null for a fortress.
  virtual BattleFighter* AsFighter() { return nullptr; }
};

struct DamageInfo {
  float damage = 0;
  Handle<IDamagable> counterTarget;  ///< The attacker, if there is one to strike back at.
};

}  // namespace Chainkeep
