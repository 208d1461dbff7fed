#pragma once

#include <string>
#include <vector>

#include "data/fighters/fighter_data.h"

namespace Chainkeep {

/// A named list of cards. Copying a deck copies its cards, so a copy of any record that holds decks is a true
/// snapshot.
struct Deck {
  Deck() = default;
  Deck(const Deck& other);
  Deck(Deck&&) = default;
  Deck& operator=(const Deck& other) { return *this = Deck(other); }
  Deck& operator=(Deck&&) = default;

  void Add(CardPtr card) { cards.push_back(std::move(card)); }
  /// Removes this very card, not one that looks the same.
  void Remove(const CardPtr& card);
  Deck Copy() const { return *this; }
  std::string ToString() const;

  std::string name;
  std::vector<CardPtr> cards;
};
CHAINKEEP_RECORD(Deck, name, cards)

}  // namespace Chainkeep
