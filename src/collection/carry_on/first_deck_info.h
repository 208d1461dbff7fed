#pragma once

#include <span>
#include <vector>

#include "collection/carry_on/first_deck_card.h"
#include "data/decks/first_deck.h"

namespace Chainkeep {

/// The positions of the carry-on deck, and what a drop does to them: a kind that is in the deck already
/// trades places with what it lands on, and any other replaces it.
class FirstDeckInfo final : public Component {
 public:
  struct Position {
    FirstDeckCardSlot& slot;
    /// A child of the slot.
    FirstDeckCard& card;
    /// Stands in for a slot that the player's level has not opened yet.
    Node& lock;
  };

  explicit FirstDeckInfo(std::vector<Position> positions) : positions(std::move(positions)) {}

  void Set(std::span<const EFighterKind> fighters, int numSlots);
  Node& SlotTransform(int index) const { return positions.at(index).slot.GetNode(); }
  /// The whole deck, once for each drop.
  const Stream<FirstDeck>& OnChanged() const { return onChanged; }

 private:
  void Awake() override;
  void OnDrop(int index, EFighterKind kind);
  void Fill(int index, EFighterKind kind);

  std::vector<Position> positions;
  FirstDeck deck;
  Subject<FirstDeck> onChanged;
};

}  // namespace Chainkeep
