#pragma once

#include <string>
#include <vector>

#include "data/fighters/fighter_data_source.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// Skills read their parameters by position; the name only tells the designer what the number means.
struct SkillDataParam {
  std::string name;
  float value = 0;
};
CHAINKEEP_RECORD(SkillDataParam, name, value)

struct SkillDataParamPerLevel {
  std::vector<SkillDataParam> param;
};
CHAINKEEP_RECORD(SkillDataParamPerLevel, param)

/// One row of the skill table.
struct SkillData {
  std::string Name() const;
  /// With the skill's reinforced value written into it.
  std::string GetExplanation(const SkillReinforcements& reinforcements) const;

  EFighterSkillKind kind = EFighterSkillKind::none;
  int rarity = 0;
  std::vector<SkillDataParamPerLevel> paramPerLevel;
  bool isUnique = false;  ///< It belongs to a fighter kind, and is never drawn as a common skill.
};
CHAINKEEP_RECORD(SkillData, kind, rarity, paramPerLevel, isUnique)

/// One of the three lasting upgrades that the player buys for a group of common skills.
struct SkillReinforcementData {
  int MaxLevel() const { return static_cast<int>(prices.size()); }

  EFighterSkillReinforcement kind = EFighterSkillReinforcement::offenceUp;
  std::string sprite;
  std::vector<EFighterSkillKind> targets;
  std::vector<float> increases;  ///< What each level adds to each target's first parameter.
  std::vector<int> prices;       ///< Entry n buys level n + 1.
};
CHAINKEEP_RECORD(SkillReinforcementData, kind, sprite, targets, increases, prices)

/// The parameters of every skill, and the reinforcements of the common ones.
struct SkillDatabase : Tova::SingletonDataAsset<SkillDatabase> {
  static constexpr std::string_view TABLE_NAME = "skills";
  static SkillDatabase Load();

  /// Null if there is none.
  const SkillData* Find(EFighterSkillKind kind) const;
  /// Throws if there is none.
  const SkillData& Get(EFighterSkillKind kind) const;
  const SkillData& GetRandomCommonSkill(Random& random, int minRarity) const;

  /// A common skill's first parameter after reinforcement; 0 for a skill without parameters.
  float ReinforcedCommonSkillParam(EFighterSkillKind kind, int reinforcedLevel) const;
  float ReinforcedCommonSkillParam(EFighterSkillKind kind, const SkillReinforcements& reinforcedLevels) const;

  std::vector<SkillData> skills;
  std::vector<SkillReinforcementData> skillReinforcementDatas;  ///< By EFighterSkillReinforcement.
};
CHAINKEEP_RECORD(SkillDatabase, skills, skillReinforcementDatas)

}  // namespace Chainkeep
