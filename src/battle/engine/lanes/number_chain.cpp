/*
 * Holds the rules that link card numbers, mana cost and combo boosts. The chain test picks the
 * price; the combo count picks a level in the boost table, which raises the card's offence.
 */
#include "battle/engine/lanes/number_chain.h"

#include <algorithm>
#include <cstdlib>

#include "data/parameters/parameters.h"

namespace Chainkeep {

bool IsContinuousNumbers(const ChainNumbers& last, std::span<const int> numbers) {
  const auto fits = [](int a, int b) {
    const int gap = std::abs(a - b);
    // Numbers are stored one below what is shown, so a shown 10 and 1 are 9 and 0, and their gap
    // is the wrap-around case. Equal numbers have gap 0 and don't chain.
    return a == JOKER_NUMBER || b == JOKER_NUMBER || gap == 1 || gap == CARD_NUMBER_MAX;
  };
  return !last || std::ranges::find_first_of(*last, numbers, fits) != last->end();
}

int NeedMana(const ChainNumbers& last, std::span<const int> numbers) {
  const Parameters& parameters = Parameters::Instance();
  return IsContinuousNumbers(last, numbers) ? parameters.needManaContinuousNumber
                                            : parameters.needManaUncontinuousNumber;
}

bool ContainsOrJoker(std::span<const int> numbers, int shownNumber) {
  return std::ranges::any_of(numbers, [=](int n) { return n == JOKER_NUMBER || n == shownNumber - 1; });
}

int CountComboPlus(const FighterData& card) {
  return static_cast<int>(std::ranges::count(card.commonSkills, EFighterSkillKind::comboPlus));
}

int FullComboCount(const Deck& deck) {
  int count = 0;
  // Three cards, one of them with two comboPlus skills, make 3 + 2 = 5.
  for (const CardPtr& card : deck.cards) count += 1 + CountComboPlus(*card);
  return count;
}

int ComboEffectLevel(int combo) {
  const auto& bufs = Parameters::Instance().comboBufs;
  // Walks down from the last entry, which relies on ascending thresholds. With 3, 6 and 9, a combo
  // of 7 passes over 9 and stops at level 2.
  int level = static_cast<int>(bufs.size());
  while (level > 0 && bufs[level - 1].combo > combo) --level;
  return level;
}

void ApplyComboEffect(FighterData& card, int level) {
  if (level < 1) return;
  // Levels start at 1, hence the index. The boost is a share of base offence and is added, so
  // repeated calls pile up: rate 0.5 on 10 adds 5 each time.
  card.dynamicIncreaseOffence += Parameters::Instance().comboBufs.at(level - 1).bufRate * card.offence;
}

void ApplyComboPowerUp(FighterData& card, int combo) {
  // Cleared first so that a second call doesn't stack, and so that no old boost survives when the
  // standard one is switched off.
  card.dynamicIncreaseOffence = card.dynamicIncreaseHp = card.dynamicIncreaseSpeed = 0;
  card.dynamicIncreaseAttackSpeed = card.dynamicIncreaseAttackRange = 0;
  if (Parameters::Instance().enableStandardComboBuf) ApplyComboEffect(card, ComboEffectLevel(combo));
}

}  // namespace Chainkeep
