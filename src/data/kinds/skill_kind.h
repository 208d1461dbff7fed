#pragma once

namespace Chainkeep {

/// A card's common skills and a kind's unique skill. The values are stored in saves.
enum class EFighterSkillKind {
  // clang-format off
  none, comboJoker, freeFightLover, fatten, upAndComer, careless, suddenly5, vain, sadist,
  offenceUp1, offenceUp2, offenceUp3, hpUp1, hpUp2, hpUp3, speedUp1, speedUp2, speedUp3,
  speedDown1Obsolete, speedDown2Obsolete, speedDown3Obsolete, comboPlus,
  hpLowOffenceUp, nearAllyHpUp, marchTogether, sometimesCounter, combo5OffenceUp, damageLineChange,
  nearAllyMarchSpeedDown, nearAllyAttackRangeUp, everyAttackOffenceUp, rarelyDamageHalf, chargeAttack,
  theCloserDamage, rangeAttack, rangeHeal, poisonOnAttack, rangeAttackSpeedUp, rarelyBash, spinSword,
  paralyseOnAttack, freezeOnAttack, clone3Line, speedUpOnSameLine, summonFarmer, maxHpUpOnSummon,
  avoidToOtherLine, graduallyHpUp, attackSpeedDownCurse, meteoFall, holySword, pullToMyLine,
  pushToOtherLine, doppelganger, summonGaugeSpeedUp, gainMana, birthItem,
  // clang-format on
};

/// The three groups of common skills that the player can strengthen.
enum class EFighterSkillReinforcement { offenceUp, hpUp, speedUp, max };

}  // namespace Chainkeep
