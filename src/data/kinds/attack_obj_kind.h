#pragma once

namespace Chainkeep {

/// The weapon, shot or spell that carries a fighter's attack.
enum class EAttackObjKind {
  // clang-format off
  sword, arrow, spear1, spear2, spear3, cannon, magicAttackWeak, magicAttack1, magicAttack2, magicAttack3,
  magicHeal, bomb, electricity1, electricity2, seduction1, seduction2, shuriken1, magicIce, shuriken2,
  katana1, katana2, katana3, plow1, plow2, meteoFall, holySword, flamePillar,
  // clang-format on
};

}  // namespace Chainkeep
