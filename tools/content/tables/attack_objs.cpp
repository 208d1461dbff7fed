/*
 * Builds the table of attacks from a sheet, derives two fields from others, and checks the result
 * row by row. The check also visits the fighters that use an attack, since its speed, life and
 * radius must suit the distance at which they stop to strike.
 */
#include "battle/engine/attacks/attack_obj_database.h"
#include "content/table_rule.h"
#include "data/fighters/fighter_database.h"

namespace Chainkeep::Content {
namespace {

const std::string SHEET = "tables/attack_objs.csv";
constexpr float MIN_LIFE_TIME = 0.1f;

AttackObjDatabase Import(const Sources& sources) {
  AttackObjDatabase database{.datas = sources.ReadSheet(SHEET).Records<AttackObjData>()};
  for (AttackObjData& attack : database.datas) {
    attack.isHeal = attack.effectKind == EAttackEffectKind::heal;
    // A view life of 0 stands for the attack's own life. Check relies on this, as it refuses a
    // view life that is shorter.
    if (attack.viewLifeTime == 0) attack.viewLifeTime = attack.lifeTime;
  }
  return database;
}

/// A fighter stops as soon as it has a target. If its attack then missed, it would stand there for good.
void CheckReach(const FighterDataSource& user, const AttackObjData& attack, const Checker& row) {
  const std::string name = EnumName(user.kind);
  if (attack.rangeKind != EAttackRangeKind::shortRange && !attack.SpawnsByOpponent()) {
    // The reach is the way flown plus the radius: speed 4, life 0.5 and radius 1 reach 3, enough
    // for a range of 3 but not for 3.5.
    row.Require(attack.speed * attack.lifeTime + attack.radius >= user.attackRange,
                "falls short for " + name);
  }
  if (attack.rangeKind == EAttackRangeKind::area) {
    // For a rect range the half width is attackRangeSub, otherwise attackRange. It must stay
    // strictly below the radius.
    const float halfWidth = user.rangeType == ERangeType::rect ? user.attackRangeSub : user.attackRange;
    row.Require(halfWidth < attack.radius, "is narrower than the range of " + name);
  }
}

void Check(const AttackObjDatabase& database, const Checker& check) {
  const Checker sheet = check.In(SHEET);
  for (const AttackObjData& attack : database.datas) {
    sheet.Unique(EnumName(attack.objKind));
    const Checker row = sheet.In(EnumName(attack.objKind));
    row.Require(attack.lifeTime >= MIN_LIFE_TIME, "is gone before it can hit");
    row.Require(attack.viewLifeTime >= attack.lifeTime, "is removed before its life is over");
    row.Require(attack.maxCount > 0, "may hit nobody");
    row.Require(attack.objKind != EAttackObjKind::bomb || attack.IsRangeAction(), "must be a range action");
    row.Effect(attack.moveEffect);
    row.Effect(attack.hitEffect);
    row.Sound(attack.seName);
    for (const FighterDataSource& fighter : FighterDatabase::Instance().fighters) {
      if (fighter.attackObjKind == attack.objKind) CheckReach(fighter, attack, row);
    }
  }
  // Values without a name have an empty string in ENUM_NAMES and are not counted. As Unique
  // reports repeated kinds, an equal count means that no named kind lacks its row.
  const auto numKinds = std::ranges::count(ENUM_NAMES<EAttackObjKind>, false, &std::string_view::empty);
  sheet.Require(std::ssize(database.datas) == numKinds, "needs a row for every kind of attack");
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
