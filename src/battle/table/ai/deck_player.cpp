/*
 * Moves cards between hand slots, pile and trash, and tells the combo counter whether each play
 * continues the chain. An emptied slot is refilled from the pile or holds null, so the other slots
 * keep their numbers. Trashed cards come back only through Shuffle, which gathers all three places
 * and deals again.
 */
#include "battle/table/ai/deck_player.h"

#include "data/parameters/parameters.h"
#include "framework/collections/random_helpers.h"

namespace Chainkeep {
namespace {

IBattleDeck::Cards AsBattleCards(const std::vector<CardPtr>& cards) {
  IBattleDeck::Cards result;
  for (const CardPtr& card : cards) result.push_back(card.get());
  return result;
}

}  // namespace

DeckPlayer::DeckPlayer(const Deck& deck) : stack(deck.cards) {
  combos.SetFullComboCount(FullComboCount(deck));
  Shuffle();
}

void DeckPlayer::Play(int slot) {
  // A copy, because MoveToTrash puts another card into the slot that Hand refers to.
  const CardPtr card = Hand(slot);
  MoveToTrash(slot);
  // Compares with the numbers of the card before, so `currentNumbers` may change only after this.
  IsContinuousNumbers(currentNumbers, card->numbers) ? combos.Chain(CountComboPlus(*card)) : combos.Break();
  currentNumbers = card->numbers;
}

void DeckPlayer::Discard(int slot) {
  MoveToTrash(slot);
  combos.Break();
}

void DeckPlayer::Shuffle() {
  std::vector<CardPtr> cards;
  for (auto* place : {&hands, &stack, &trash})
    std::ranges::move(std::exchange(*place, {}), std::back_inserter(cards));
  // Empty slots were gathered as nulls and must not be dealt as cards.
  std::erase(cards, nullptr);
  Tova::Shuffle(cards);
  // Stops at the end if cards are few: 2 cards for a hand of 3 give two slots and an empty pile.
  const auto firstOfPile =
      std::ranges::next(cards.begin(), Parameters::Instance().numCardInReadyField, cards.end());
  hands.assign(cards.begin(), firstOfPile);
  stack.assign(firstOfPile, cards.end());
  combos.Break();
}

IBattleDeck::Cards DeckPlayer::Hands() const { return AsBattleCards(hands); }
IBattleDeck::Cards DeckPlayer::Stack() const { return AsBattleCards(stack); }
IBattleDeck::Cards DeckPlayer::Trash() const { return AsBattleCards(trash); }

void DeckPlayer::MoveToTrash(int slot) {
  if (!Hand(slot)) throw std::logic_error("took a card from an empty slot");
  trash.push_back(std::exchange(hands[slot], nullptr));
  if (stack.empty()) return;
  hands[slot] = stack.back();
  stack.pop_back();
}

}  // namespace Chainkeep
