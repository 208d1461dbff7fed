/*
 * Recycles attack objects: Birth moves one from spare to objs, and CollectDied moves it back once
 * it reports itself died.
 */
#include "battle/engine/attacks/attack_obj_manager.h"

#include "battle/engine/battle.h"

namespace Chainkeep {

AttackObj& AttackObjManager::Birth(const AttackObjData& data, AttackLaunch launch) {
  // A deque that grows at its end keeps its elements' addresses, so the pointers in objs and spare
  // stay valid.
  if (spare.empty()) spare.push_back(&pool.emplace_back(*this));
  AttackObj& obj = *objs.emplace_back(spare.back());
  spare.pop_back();
  obj.Set(data, std::move(launch));
  return obj;
}

void AttackObjManager::UpdateObjs(float deltaTime) {
  for (AttackObj* obj : objs) obj->Update(deltaTime);
  CollectDied();
}

void AttackObjManager::Clear() {
  for (AttackObj* obj : objs) obj->Retire();
  CollectDied();
}

IBattleView& AttackObjManager::View() const { return battle.View(); }

std::string_view AttackObjManager::NextFortressSound() {
  // The exchange yields the old value: the first call gives damage_fort2, the second damage_fort1.
  return std::exchange(leaderDamageSETick, !leaderDamageSETick) ? "damage_fort1" : "damage_fort2";
}

void AttackObjManager::CollectDied() {
  // Copied before the erase, which drops the last pointers by which these objects could be reused.
  std::ranges::copy_if(objs, std::back_inserter(spare), &AttackObj::IsDied);
  std::erase_if(objs, std::mem_fn(&AttackObj::IsDied));
}

}  // namespace Chainkeep
