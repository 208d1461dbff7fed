#pragma once

namespace Chainkeep {

/// The visual effects. Tables store them by number, so retired ones keep their places.
enum class EEffect {
  // clang-format off
  none, sword, arrow, cannon, magicAttack, magicRangeObsolete, magicHeal, summonObsolete, damage, fire31,
  fire32, fire33, spear1, spear2, spear3, explosion, seduction1, seduction2, seduced, electricity1,
  electricity2, paralysed, poisoned, died, pushed, summon0, summon1, summon2, summon3, comboAura0,
  comboAura1, comboAura2, shuriken1, shuriken2, died2, sparkleUI1, sparkleUI2, sparkleUI3, sparkleUI4,
  fortBroken, magicIce, frozen, breakFrozen, horizontalSlash1, horizontalSlash2, horizontalSlash3, plow1,
  plow2, superSlashing, flamePillar, healShot, criticalDamage, superSparkleUI, magicAttackL,
  additionalDamage, magicHealS, sparkleUI1Loop, sparkleUI2Loop, sparkleUI3Loop, sparkleUI4Loop, reserve13,
  reserve14, reserve15, max,
  // clang-format on
};

}  // namespace Chainkeep
