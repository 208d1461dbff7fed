/*
 * Keeps the deck and its slots in step. Set and OnDrop both write through Fill, which updates the
 * stored kind and the visible card together, but just OnDrop reports a change.
 */
#include "collection/carry_on/first_deck_info.h"

#include "data/fighters/fighter_database.h"

namespace Chainkeep {

void FirstDeckInfo::Awake() {
  for (int i = 0; i < std::ssize(positions); ++i) {
    positions[i].slot.OnDropObservable().Subscribe(*this, [this, i](EFighterKind kind) { OnDrop(i, kind); });
  }
}

void FirstDeckInfo::Set(std::span<const EFighterKind> fighters, int numSlots) {
  for (int i = 0; i < std::ssize(positions); ++i) {
    const bool isFilled = i < std::ssize(fighters);
    // A filled position stays open even beyond numSlots.
    SlotTransform(i).SetActive(isFilled || i < numSlots);
    positions[i].lock.SetActive(!SlotTransform(i).IsActive());
    Fill(i, isFilled ? fighters[i] : EFighterKind::none);
  }
}

void FirstDeckInfo::OnDrop(int index, EFighterKind kind) {
  // A kind already in the deck swaps places: dropping C on the first of A, B, C gives C, B, A.
  // This must precede the second Fill, which overwrites the displaced kind.
  if (const auto holder = std::ranges::find(deck.cards, kind); holder != deck.cards.end()) {
    Fill(static_cast<int>(holder - deck.cards.begin()), deck.cards.at(index));
  }
  Fill(index, kind);
  onChanged.Emit(deck);
}

void FirstDeckInfo::Fill(int index, EFighterKind kind) {
  const FirstDeckCard& card = positions.at(index).card;
  deck.cards.at(index) = kind;
  card.GetNode().SetActive(kind != EFighterKind::none);
  if (kind == EFighterKind::none) return;
  const CardPtr data = FighterDatabase::Instance().Create(kind);
  // The first number is replaced by the position, counted from 0.
  data->numbers.at(0) = index;
  card.Set(data);
}

}  // namespace Chainkeep
