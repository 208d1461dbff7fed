/*
 * Places a stage's neutral objects through the fighter manager, so they are listed and updated
 * like other fighters.
 */
#include "battle/engine/gimmicks/gimmicks.h"

#include "battle/engine/battle.h"
#include "battle/engine/fighters/scrambled_battle_fighter.h"
#include "data/fighters/fighter_database.h"

namespace Chainkeep {

BattleFighter& CreateGimmick(Battle& battle, const GimmickPlacement& placement) {
  BattleFighter& gimmick =
      battle.FighterManager().Birth(FighterDatabase::Instance().Create(placement.kind, 0),
                                    placement.Position(), ETeam::neutral, placement.line, 0);
  auto* box = dynamic_cast<ScrambledBattleFighter*>(&gimmick);
  // The contents are chosen before the box is shown or can be broken, and only if its skill will
  // hand them out.
  if (box && box->Data().UniqueSkill() == EFighterSkillKind::birthItem) {
    box->SetBirthKind(placement.GetRandomFighterFromParameters());
  }
  gimmick.SetVisible(true);
  // Targeting passes over fighters that are not in action, so a waiting item could never be picked
  // up.
  gimmick.GoToMarch();
  return gimmick;
}

void BuildGimmicks(Battle& battle, std::string_view setName) {
  for (const GimmickPlacement& placement : StageGimmickInfoDatabase::Instance().Find(setName).gimmicks) {
    CreateGimmick(battle, placement);
  }
}

}  // namespace Chainkeep
