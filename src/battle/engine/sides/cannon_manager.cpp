/*
 * Places both sides' cannons and ballistas at the start of a battle and carries the player's
 * cannon hit points back afterwards. SetUp reads both leaders' statuses, so these must be in place
 * first. CreateCannon does the shared work, and the slot methods then set hit points where the
 * status supplies them. WriteBack relies on the slots that SetUp filled.
 */
#include "battle/engine/sides/cannon_manager.h"

#include "battle/engine/battle.h"
#include "data/fighters/fighter_database.h"

namespace Chainkeep {
namespace {

float StoredHp(const LeaderStatus& status, int slot) {
  // A list shorter than the slots counts as 0 for the rest, which for the player means no cannon
  // there.
  return slot < std::ssize(status.cannonHPs) ? status.cannonHPs[slot] : 0;
}

}  // namespace

void CannonManager::SetUp() {
  // Emptied first, because a slot without a cannon is not assigned below and would keep its old
  // entry.
  playerCannons = {};
  for (int slot = 0; slot < Field::NUM_CANNON_SLOTS; ++slot) {
    SetUpPlayerSlot(slot);
    SetUpEnemySlot(slot);
  }
}

void CannonManager::WriteBack() const {
  for (int slot = 0; slot < Field::NUM_CANNON_SLOTS; ++slot) {
    // A slot is filled only when its stored hit points were above 0, so the list already had an
    // entry at that index.
    if (playerCannons[slot]) battle.Player().Status().cannonHPs.at(slot) = playerCannons[slot]->GetHP();
  }
}

void CannonManager::KillBallistas(ETeam team) const {
  for (const auto& ballista : team == ETeam::player ? playerBallistas : enemyBallistas) {
    if (ballista) ballista->Death();
  }
}

void CannonManager::SetUpPlayerSlot(int slot) {
  constexpr ETeam TEAM = ETeam::player;
  const LeaderStatus& status = battle.Player().Status();
  // Only the cannon depends on stored hit points; the ballista below is created for every slot,
  // with full cannon hit points.
  if (const float hp = StoredHp(status, slot); hp > 0) {
    playerCannons[slot] = CreateCannon(Field::CannonPos(TEAM, slot), status.cannonType, TEAM);
    playerCannons[slot]->SetHP(hp, status.maxCannonHp);
  }
  playerBallistas[slot] = CreateCannon(Field::BallistaPos(TEAM, slot), EFighterKind::ballista0, TEAM);
  playerBallistas[slot]->SetHP(status.maxCannonHp, status.maxCannonHp);
}

void CannonManager::SetUpEnemySlot(int slot) {
  constexpr ETeam TEAM = ETeam::enemy;
  const LeaderStatus& status = battle.Enemy().Status();
  BattleFighter& cannon = CreateCannon(Field::CannonPos(TEAM, slot), status.cannonType, TEAM);
  if (status.cannonHPs.empty()) {
    // With no cannon list, each slot's cannon takes the fortress's whole hit points, not a share:
    // a fortress at 80 of 100 gives every cannon 80 of 100.
    cannon.SetHP(status.hp, status.maxHp);
  } else if (const float hp = StoredHp(status, slot); hp > 0) {
    cannon.SetHP(hp, status.maxCannonHp);
  }
  enemyBallistas[slot] = CreateCannon(Field::BallistaPos(TEAM, slot), EFighterKind::ballista0, TEAM);
}

BattleFighter& CannonManager::CreateCannon(Vec3 pos, EFighterKind kind, ETeam team) const {
  // Cannons and ballistas belong to no lane.
  BattleFighter& cannon = battle.FighterManager().Birth(FighterDatabase::Instance().Create(kind, 0), pos,
                                                        team, Field::NO_LANE, 0);
  cannon.SetVisible(true);
  cannon.SetCannonDir(pos.x > 0);
  cannon.GoToMarch();
  // Replaces the offence from the database, for ballistas as well as cannons, with the side's own
  // value.
  cannon.SetOffence(battle.Leader(team).Status().cannonOffence);
  return cannon;
}

}  // namespace Chainkeep
