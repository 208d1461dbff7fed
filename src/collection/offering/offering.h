#pragma once

#include <optional>
#include <string>

#include "data/kinds/skill_kind.h"

namespace Chainkeep {

struct SkillReinforcementData;

/// One of the three reinforcements as the player can buy it: its row of the table, and its saved level.
struct Offering {
  const SkillReinforcementData& Data() const;
  int Level() const;
  /// The gold for the next level; nothing at the top one.
  std::optional<int> Price() const;
  bool CanBuy() const;
  /// Pays for the next level and saves. False, with nothing changed, unless it can be bought.
  bool Buy() const;

  /// What its skills give at a level, such as "+5%/+10%/+15%".
  std::string GetIncreaseText(int level) const;

  EFighterSkillReinforcement kind = EFighterSkillReinforcement::offenceUp;
};

}  // namespace Chainkeep
