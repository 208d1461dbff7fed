#pragma once

#include "data/kinds/team.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

class BattleFighter;

/// Damage once a battle second that fades away. New poison adds to the value, and keeps the rhythm.
class FighterPoison {
 public:
  explicit FighterPoison(BattleFighter& fighter) : fighter(fighter) {}

  /// All of it counts for the team that poisoned first.
  void AddPoison(int amount, ETeam attackTeam);
  int Poison() const { return poison; }

 private:
  void Tick(ETeam attackTeam);

  BattleFighter& fighter;
  int poison = 0;
  Subscription ticking;
  Tween fading;
};

/// Holds a fighter still for Parameters::freezeTime. Freezing it again restarts the time.
class FighterFreeze {
 public:
  explicit FighterFreeze(BattleFighter& fighter) : fighter(fighter) {}

  void OnFreeze();
  /// The ice goes, but the fighter never thaws.
  void OnBattleStopped();

 private:
  void Thaw();

  BattleFighter& fighter;
  Subscription thawing;
};

}  // namespace Chainkeep
