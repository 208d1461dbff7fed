#pragma once

#include <deque>
#include <vector>

#include "battle/engine/attacks/attack_obj.h"

namespace Chainkeep {

class Battle;

/// The pool of attack objects. It grows on demand and never shrinks.
class AttackObjManager {
 public:
  explicit AttackObjManager(Battle& battle) : battle(battle) {}

  AttackObj& Birth(const AttackObjData& data, AttackLaunch launch);
  /// Moves all objects, and takes back those that are spent.
  void UpdateObjs(float deltaTime);
  void Clear();

  /// Those under way, oldest first.
  const std::vector<AttackObj*>& Objs() const { return objs; }
  IBattleView& View() const;
  /// Hits on either fortress take turns between two sounds.
  std::string_view NextFortressSound();

 private:
  void CollectDied();

  Battle& battle;
  std::deque<AttackObj> pool;
  std::vector<AttackObj*> objs;
  std::vector<AttackObj*> spare;
  bool leaderDamageSETick = false;
};

}  // namespace Chainkeep
