/*
 * Looks up skills by kind, draws random common ones and works out their reinforced values. The
 * texts shown to the player go through the same calculation, by way of the singleton, so an
 * explanation follows the table and the levels passed in.
 */
#include "data/fighters/skill_database.h"

#include "data/kinds/find_by_kind.h"
#include "data/text/tag_processor.h"
#include "framework/collections/random_helpers.h"
#include "framework/core/table.h"

namespace Chainkeep {

std::string SkillData::Name() const { return Tova::GetText("skill_name_" + EnumName(kind)); }

std::string SkillData::GetExplanation(const SkillReinforcements& reinforcements) const {
  const float value = SkillDatabase::Instance().ReinforcedCommonSkillParam(kind, reinforcements);
  // The cast drops the fraction, so 12.9 is shown as 12.
  return GetTextWith("skill_exp_" + EnumName(kind), static_cast<int>(value));
}

SkillDatabase SkillDatabase::Load() { return Tova::LoadTable<SkillDatabase>(); }

const SkillData* SkillDatabase::Find(EFighterSkillKind kind) const { return FindByKind(skills, kind); }

const SkillData& SkillDatabase::Get(EFighterSkillKind kind) const { return GetByKind(skills, kind); }

const SkillData& SkillDatabase::GetRandomCommonSkill(Random& random, int minRarity) const {
  std::vector<const SkillData*> candidates;
  for (const SkillData& skill : skills) {
    const bool isCommon = !skill.isUnique && skill.kind != EFighterSkillKind::none;
    // The pointers refer into `skills`, so the returned reference lasts only as long as that
    // vector is left unchanged.
    if (isCommon && skill.rarity >= minRarity) candidates.push_back(&skill);
  }
  return *Tova::CollectionExtension::Random(candidates, random);
}

float SkillDatabase::ReinforcedCommonSkillParam(EFighterSkillKind kind, int reinforcedLevel) const {
  SkillReinforcements levels;
  // With every group at the same level, it doesn't matter which group the skill belongs to.
  levels.fill(reinforcedLevel);
  return ReinforcedCommonSkillParam(kind, levels);
}

float SkillDatabase::ReinforcedCommonSkillParam(EFighterSkillKind kind,
                                                const SkillReinforcements& reinforcedLevels) const {
  // Only the first entry of paramPerLevel is read; at() throws if a skill has none.
  const std::vector<SkillDataParam>& parameters = Get(kind).paramPerLevel.at(0).param;
  if (parameters.empty()) return 0;
  for (const SkillReinforcementData& row : skillReinforcementDatas) {
    const auto target = std::ranges::find(row.targets, kind);
    if (target == row.targets.end()) continue;
    const auto level = static_cast<float>(reinforcedLevels.at(static_cast<size_t>(row.kind)));
    // `increases` runs parallel to `targets`. For the second target, a base of 10, an increase of
    // 5 and level 2 give 10 + 5 * 2 = 20. The first row that lists the kind decides, so later rows
    // add nothing.
    return parameters[0].value + row.increases.at(target - row.targets.begin()) * level;
  }
  return parameters[0].value;
}

}  // namespace Chainkeep
