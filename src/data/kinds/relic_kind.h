/*
 * Numbers the relics by their place in the list, starting from `none` at 0. Inserting, removing or
 * reordering an entry shifts every value after it, and saved values would then stand for other
 * relics; a new kind belongs at the end.
 */
#pragma once

namespace Chainkeep {

/// The values are stored in saves. A kind named ...Minor is the weaker twin of the kind without that ending.
enum class ERelicKind {
  // clang-format off
  none,
  // The suits run club, spade, diamond, heart, as in EFighterSuit, here with the values 1 to 4.
  clubAttackUp, spadeAttackUp, diamondAttackUp, heartAttackUp,
  clubAttackUpMinor, spadeAttackUpMinor, diamondAttackUpMinor, heartAttackUpMinor,
  comboAttackUp, comboSpeedUp, comboHpUp,
  // Hp and speed swap places compared with the line above, so no fixed offset leads from a kind to
  // its twin: comboSpeedUp is 10 and its twin 14, but comboHpUp is 11 and its twin 13.
  comboAttackUpMinor, comboHpUpMinor, comboSpeedUpMinor,
  comboManaRecover, comboManaRecoverMinor,
  num123AttackUp, num456AttackUp, num789AttackUp,
  num123AttackUpMinor, num456AttackUpMinor, num789AttackUpMinor,
  // From here some twins follow their stronger kind directly instead of coming as a group.
  numLess5AttackUp, numLess5AttackUpMinor, numMore6AttackUp, numMore6AttackUpMinor,
  manaSpeedUp, manaSpeedUpMinor,
  clubManaRecover, spadeManaRecover, diamondManaRecover, heartManaRecover,
  clubManaRecoverMinor, spadeManaRecoverMinor, diamondManaRecoverMinor, heartManaRecoverMinor,
  clubHpUp, spadeHpUp, diamondHpUp, heartHpUp,
  clubHpUpMinor, spadeHpUpMinor, diamondHpUpMinor, heartHpUpMinor,
  clubAttackSpeedUp, spadeAttackSpeedUp, diamondAttackSpeedUp, heartAttackSpeedUp,
  clubAttackSpeedUpMinor, spadeAttackSpeedUpMinor, diamondAttackSpeedUpMinor, heartAttackSpeedUpMinor,
  clubSpeedUp, spadeSpeedUp, diamondSpeedUp, heartSpeedUp,
  clubSpeedUpMinor, spadeSpeedUpMinor, diamondSpeedUpMinor, heartSpeedUpMinor,
  clubAttackRangeUp, spadeAttackRangeUp, diamondAttackRangeUp, heartAttackRangeUp,
  clubAttackRangeUpMinor, spadeAttackRangeUpMinor, diamondAttackRangeUpMinor, heartAttackRangeUpMinor,
  manaFullAttackUp, manaFullAttackUpMinor, hpFullAttackUp, hpFullAttackUpMinor,
  doubleNumberAttackUp, doubleNumberAttackUpMinor,
  fullComboCannonAttackUp, fullComboCannonAttackUpMinor,
  additionalAttackOnAttack, additionalAttackOnAttackMinor,
  // This kind has no Minor twin.
  continueComboOnDiscarding,
  comboHpRecover, comboHpRecoverMinor,
  clubHpRecover, spadeHpRecover, diamondHpRecover, heartHpRecover,
  clubHpRecoverMinor, spadeHpRecoverMinor, diamondHpRecoverMinor, heartHpRecoverMinor,
  // clang-format on
};

}  // namespace Chainkeep
