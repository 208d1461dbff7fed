#pragma once

namespace Chainkeep {

/// Every card, cannon, ballista and stage gimmick is of one kind. The values are stored in saves, and the
/// names are parts of text keys and sprite names.
enum class EFighterKind {
  // clang-format off
  none,
  cannon0, cannon1, cannon2, cannon3, cannon4, cannon5,
  crownCat,
  primeCat,
  heavyWarrior0, heavyWarrior1, heavyWarrior2,
  knight0, knight1, knight2,
  archer0, archer1, archer2,
  horse0, horse1, horse2,
  spear0, spear1, spear2,
  mage0, mage1, mage2,
  healer0, healer1, healer2,
  assassin0, assassin1, assassin2,
  cheerCat, cheerCatLeader,
  rikishi0, rikishi1, rikishi2,
  kendo0, kendo1, kendo2,
  jellyfish0, jellyfish1,
  snowman0, snowman1,
  ninja0, ninja1,
  farmer0,
  housewife0, housewife1,
  farmer1,
  onion0, onion1,
  neat0, neat1,
  pot0, pot1, pot2,
  slime0, slime1, slime2,
  greatMage,
  holySword,
  bombRobot,
  wall0,
  manaPod0, manaPod1,
  cardboard0,
  ballista0, ballista1, ballista2,
  max,
  // clang-format on
};

/// The number of values below `max`, `none` among them.
inline constexpr int NUM_FIGHTER_KINDS = static_cast<int>(EFighterKind::max);

enum class EFighterSuit { none, club, spade, diamond, heart, max };

/// The shape of an attack range.
enum class ERangeType { circle, rect };

}  // namespace Chainkeep
