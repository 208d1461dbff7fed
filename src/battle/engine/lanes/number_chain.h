#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/decks/deck.h"

namespace Chainkeep {

/// The numbers of the last card played; none before the first.
using ChainNumbers = std::optional<std::vector<int>>;

/// The chain rule: some number of the card is next to one of the last card's, 10 being next to 1. A joker on
/// either side always fits, and so does anything as the first card.
bool IsContinuousNumbers(const ChainNumbers& last, std::span<const int> numbers);
/// The mana that a card costs after those numbers.
int NeedMana(const ChainNumbers& last, std::span<const int> numbers);
/// Whether a card counts as that shown number, 1 to 10.
bool ContainsOrJoker(std::span<const int> numbers, int shownNumber);

/// The steps that a chained card adds to the combo beyond its own.
int CountComboPlus(const FighterData& card);
/// The combo of one unbroken pass through the deck.
int FullComboCount(const Deck& deck);

/// 0 below the first threshold of Parameters::comboBufs, else the number of the last entry reached.
int ComboEffectLevel(int combo);
/// Adds that level's offence boost to the card.
void ApplyComboEffect(FighterData& card, int level);
/// Replaces the card's dynamic increases by what that combo gives.
void ApplyComboPowerUp(FighterData& card, int combo);

}  // namespace Chainkeep
