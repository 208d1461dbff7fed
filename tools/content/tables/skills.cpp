/*
 * Reads the skills with their parameters for each level, and the reinforcements that raise common
 * skills, then checks both. A skill's row has no fixed length: ImportSkill works out the
 * parameters per level from the number of cells. CheckSkill compares that with the number the
 * battle reads, and tests that chances are on the scale their skill uses.
 */
#include "content/table_rule.h"
#include "data/fighters/skill_database.h"

namespace Chainkeep::Content {
namespace {

using enum EFighterSkillKind;

const std::string SHEET = "tables/skills.csv";
const std::string REINFORCEMENTS = "tables/skill_reinforcements.csv";

/// The columns are the kind, two of notes, unique, rarity and the number of levels; then come the name and
/// value of each parameter, level after level.
SkillData ImportSkill(const Row& row) {
  constexpr size_t FIRST_PARAMETER = 6;
  SkillData skill{
      .kind = row.Get<EFighterSkillKind>(0), .rarity = row.Get<int>(4), .isUnique = row.Get<bool>(3)};
  const int numLevels = row.Get<int>(5);
  // Must come before the division below, which a level count of 0 would break.
  if (numLevels < 1) row.Fail("needs at least one level");
  // Each parameter takes two cells. A row of 18 cells with 3 levels has (18 - 6) / (2 * 3) = 2
  // parameters per level.
  const size_t perLevel = (row.Size() - FIRST_PARAMETER) / (2 * static_cast<size_t>(numLevels));
  Log::Info("param_size : {}", perLevel);
  size_t column = FIRST_PARAMETER;
  skill.paramPerLevel.resize(numLevels);
  for (SkillDataParamPerLevel& level : skill.paramPerLevel) {
    // column is not reset between levels, so each level goes on where the one before it ended.
    for (; level.param.size() < perLevel; column += 2)
      level.param.push_back({row.cells[column], row.Get<float>(column + 1)});
  }
  // The division rounds down, and cells left over show up here: 20 cells with 3 levels also give 2
  // per level, so the reading ends at 18 and the row fails.
  if (column != row.Size()) row.Fail("its levels have unequal numbers of parameters");
  return skill;
}

SkillDatabase Import(const Sources& sources) {
  SkillDatabase database;
  for (const Row& row : sources.ReadSheet(SHEET).rows) database.skills.push_back(ImportSkill(row));
  database.skillReinforcementDatas = sources.ReadSheet(REINFORCEMENTS).Records<SkillReinforcementData>();
  return database;
}

/// How many parameters the battle reads of a skill.
size_t NumParameters(EFighterSkillKind kind) {
  // A kind without a case of its own is held to one parameter, so a new skill that reads another
  // number needs a case here.
  switch (kind) {
    case none:
    case birthItem:
      return 0;
    case rarelyDamageHalf:
    case chargeAttack:
    case theCloserDamage:
    case holySword:
    case doppelganger:
      return 2;
    case rangeAttack:
      return 3;
    default:
      return 1;
  }
}

void CheckSkill(const SkillData& skill, const Checker& row) {
  // The range relies on the kinds from offenceUp1 to speedUp3 standing together in the enum;
  // comboPlus lies outside it and is named on its own.
  const bool worksAsCommon = (skill.kind >= offenceUp1 && skill.kind <= speedUp3) || skill.kind == comboPlus;
  row.Require(skill.isUnique || worksAsCommon || skill.kind == none, "has no effect as a common skill");
  row.Rarity(skill.rarity);
  row.Text("skill_name_" + EnumName(skill.kind));
  row.Text("skill_exp_" + EnumName(skill.kind));
  for (const auto& [parameters] : skill.paramPerLevel) {
    // Leaves at the first level with a wrong count, because the tests below take the first
    // parameter to be the chance.
    if (!row.Require(parameters.size() == NumParameters(skill.kind), "has the wrong number of parameters"))
      return;
    const float chance = parameters.empty() ? 0 : parameters[0].value;
    const bool takesChance = skill.kind == rarelyDamageHalf || skill.kind == rarelyBash;
    // Two scales are in use. For rarelyBash, 0.25 passes and 25 fails; for freezeOnAttack below it
    // is the other way round.
    row.Require(!takesChance || (chance >= 0 && chance <= 1), "its chance is 0..1, not a percentage");
    const bool takesPercent = skill.kind == paralyseOnAttack || skill.kind == freezeOnAttack ||
                              skill.kind == pullToMyLine || skill.kind == pushToOtherLine;
    row.Require(!takesPercent || (chance > 1 && chance <= 100), "its chance is a percentage, above 1");
  }
}

void CheckReinforcements(std::span<const SkillReinforcementData> rows, const Checker& sheet) {
  sheet.Require(rows.size() == SkillReinforcements().size(), "needs one row for each kind");
  for (int index = 0; const SkillReinforcementData& reinforcement : rows) {
    const Checker row = sheet.In(EnumName(reinforcement.kind));
    // Row 0 must hold the kind of value 0, row 1 that of value 1, and so on. index grows on every
    // row, whether the rule holds or not. With the right number of rows, this leaves no room for a
    // repeated or absent kind.
    row.Require(static_cast<int>(reinforcement.kind) == index++, "is out of order");
    row.Require(reinforcement.increases.size() == reinforcement.targets.size(),
                "needs one increase per target");
    row.Sprite(reinforcement.sprite);
    for (const EFighterSkillKind target : reinforcement.targets) row.CommonSkill(target);
  }
}

void Check(const SkillDatabase& database, const Checker& check) {
  // Asked for by name, since the loop below sees only the rows that exist and could not tell that
  // none is absent.
  check.In(SHEET).CommonSkill(none);
  for (const SkillData& skill : database.skills) {
    check.In(SHEET).Unique(EnumName(skill.kind));
    CheckSkill(skill, check.In(SHEET).In(EnumName(skill.kind)));
  }
  CheckReinforcements(database.skillReinforcementDatas, check.In(REINFORCEMENTS));
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
