#pragma once

#include <vector>

#include "data/fighters/skill_database.h"

namespace Chainkeep {

class BattleFighter;

/// The unique skills. Each changes its fighter at set-up, or hooks into its streams and filters for its life.
namespace Skill {

using Params = std::vector<SkillDataParam>;

/// The parameters of a kind's unique skill at the kind's skill level; none if it has no skill.
const Params& ParamsOf(const FighterDataSource& source);
/// Does nothing for a kind without an effect of its own.
void Apply(BattleFighter& fighter, EFighterSkillKind kind, const Params& params);

}  // namespace Skill
}  // namespace Chainkeep
