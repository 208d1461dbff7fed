#pragma once

#include <string>
#include <vector>

#include "data/kinds/fighter_kind.h"
#include "data/kinds/team.h"

namespace Chainkeep {

/// The three directions in which cannons and ballistas are drawn, by their angle in degrees.
enum class ECannonDir { dir0 = 0, dir45 = 45, dir60 = 60 };

/// The names of a kind's sprites. The player's side wears the light set, the other two the dark one.
struct FighterViewData {
  using Clip = std::vector<std::string>;

  /// The picture on cards and in lists.
  std::string Portrait() const;
  /// The picture in the banner of coming waves.
  std::string WaveIcon() const;

  std::string Still(ETeam team) const;
  Clip WalkClip(ETeam team) const;
  Clip AttackClip(ETeam team) const;

  std::string CannonStill(ETeam team, ECannonDir direction) const;
  Clip CannonAttackClip(ETeam team, ECannonDir direction) const;

  EFighterKind kind = EFighterKind::none;
};

}  // namespace Chainkeep
