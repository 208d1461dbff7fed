/*
 * Copies a deck card by card, and finds and prints its cards.
 */
#include "data/decks/deck.h"

#include <algorithm>

namespace Chainkeep {

Deck::Deck(const Deck& other) : name(other.name) {
  for (const CardPtr& card : other.cards) Add(card->Copy());
}

void Deck::Remove(const CardPtr& card) {
  // Compares pointers; a card that is not in the deck changes nothing.
  if (const auto found = std::ranges::find(cards, card); found != cards.end()) cards.erase(found);
}

std::string Deck::ToString() const {
  std::string text;
  for (const CardPtr& card : cards) text += card->ToString() + '\n';
  return text;
}

}  // namespace Chainkeep
