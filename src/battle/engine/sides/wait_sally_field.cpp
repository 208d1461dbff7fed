/*
 * Queues fighters that are born hidden and lets them appear one by one as Update counts a shared
 * wait down.
 */
#include "battle/engine/sides/wait_sally_field.h"

#include "battle/engine/battle.h"
#include "data/parameters/parameters.h"

namespace Chainkeep {

BattleFighter& WaitSallyField::Summon(CardPtr card, int combo, Vec3 pos, int line) {
  pos.y = BATTLE_FIELD_Y;
  BattleFighter& fighter =
      leader.GetBattle().FighterManager().Birth(std::move(card), pos, leader.GetTeam(), line, combo);
  fighter.SetVisible(false);
  Add(fighter);
  return fighter;
}

void WaitSallyField::Add(BattleFighter& fighter) {
  // Only an empty queue restarts the wait, so the first fighter waits its full time too.
  if (fighterQueue.empty()) sallyWait = Parameters::Instance().sallyWaitTime;
  fighterQueue.emplace_back(fighter);
}

void WaitSallyField::Update(float deltaTime) {
  sallyWait -= deltaTime;
  if (sallyWait > 0 || fighterQueue.empty()) return;
  const Handle<BattleFighter> fighter = std::move(fighterQueue.front());
  fighterQueue.pop_front();
  // Added rather than assigned, to carry the overshoot over: at -0.02, a wait of 0.5 leaves 0.48.
  sallyWait += Parameters::Instance().sallyWaitTime;
  // One that was killed while it waited still uses up its turn.
  if (fighter && fighter->IsLive()) fighter->PlayAppear();
}

}  // namespace Chainkeep
