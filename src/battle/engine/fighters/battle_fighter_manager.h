#pragma once

#include <memory>
#include <vector>

#include "battle/engine/attacks/attack_obj_manager.h"
#include "battle/engine/fighters/battle_fighter.h"

namespace Chainkeep {

/// Owns all fighters and attack objects, and runs the battle's step over them. The list is in order of birth,
/// which settles every tie. It may grow during any pass; a fighter leaves it only at the end of a step.
class BattleFighterManager {
 public:
  explicit BattleFighterManager(Battle& battle) : battle(battle), attackObjs(battle) {}

  /// A new fighter, waiting; a ScrambledBattleFighter if the card says so.
  BattleFighter& Birth(CardPtr card, Vec3 pos, ETeam team, int line, int combo);
  /// Takes it off the field at once. Not for use inside a step.
  void Kill(BattleFighter& fighter);
  void UpdateFighters(float deltaTime);
  void StopBattle();
  void Clear();

  const std::vector<std::unique_ptr<BattleFighter>>& Fighters() const { return fighters; }
  /// Takes in those that are born meanwhile.
  template <class Action>
  void ForEachFighters(Action action) const {
    for (size_t i = 0; i < fighters.size(); ++i) std::invoke(action, *fighters[i]);
  }
  AttackObjManager& AttackObjs() { return attackObjs; }
  const AttackObjManager& AttackObjs() const { return attackObjs; }
  const Stream<BattleFighter*>& FighterSummoned() const { return fighterSummoned; }

  int CountEnemy() const;
  int CountEnemyWithoutCannon() const;
  // These three give null if there is none.
  /// The other side's fighter that is nearest to this side's fortress; never a cannon.
  BattleFighter* GetNearestOpponentFromLeader(ETeam team) const;
  BattleFighter* GetTheHeadFighterOfTheLine(ETeam team, int line) const;
  BattleFighter* Find(EFighterKind kind, int index = 0) const;
  void HealFighters(ETeam team, float amount) const;

 private:
  void DetectTarget(BattleFighter& fighter) const;
  BattleFighter* DetectWoundedAlly(const BattleFighter& healer) const;
  BattleFighter* DetectAttackableFighter(const BattleFighter& fighter) const;
  IDamagable* DetectAttackableLeader(const BattleFighter& fighter) const;
  void UpdateAttackObjs(float deltaTime);
  void ScaleDomain() const;

  Battle& battle;
  std::vector<std::unique_ptr<BattleFighter>> fighters;
  AttackObjManager attackObjs;
  Subject<BattleFighter*> fighterSummoned;
};

}  // namespace Chainkeep
