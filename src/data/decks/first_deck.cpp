/*
 * Lays the carried kinds over a deck of primeCat and shuffles the result, so which number each
 * kind gets is random.
 */
#include "data/decks/first_deck.h"

#include <algorithm>

#include "framework/collections/random_helpers.h"

namespace Chainkeep {

std::vector<EFighterKind> FirstDeck::MakeFirstDeck() const {
  std::vector<EFighterKind> kinds(CARD_NUMBER_MAX + 1, EFighterKind::primeCat);
  // This writes through a plain iterator, so NUM_CARRY_ON_CARDS must not exceed the size of kinds.
  std::ranges::replace_copy(cards, kinds.begin(), EFighterKind::none, EFighterKind::primeCat);
  Tova::Shuffle(kinds);
  return kinds;
}

}  // namespace Chainkeep
