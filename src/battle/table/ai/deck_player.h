#pragma once

#include "battle/engine/lanes/combo_manager.h"
#include "battle/engine/lanes/table_interface.h"

namespace Chainkeep {

/// A deck in play that nobody sees: hand slots, pile and trash, with a chain and a combo of its own.
class DeckPlayer final : public IBattleDeck {
 public:
  /// Shuffles and deals the deck's own cards. A deck smaller than a hand gives fewer slots.
  explicit DeckPlayer(const Deck& deck);

  /// Both refill the slot from the pile.
  void Play(int slot);
  void Discard(int slot);
  /// Deals all cards afresh. The combo is lost, but the chain goes on from the last card.
  void Shuffle();

  /// Null for an empty slot.
  const CardPtr& Hand(int slot) const { return hands.at(slot); }
  Cards Hands() const override;
  Cards Stack() const override;
  Cards Trash() const override;
  IBattleCard* StackTop() const override { return stack.empty() ? nullptr : stack.back().get(); }
  const ChainNumbers& CurrentNumbers() const { return currentNumbers; }
  const Reactive<int>& NumCombos() const { return combos.ComboReactive(); }
  Stream<> OnFullCombo() const { return combos.ObserveFullComboAchieved(); }

 private:
  void MoveToTrash(int slot);

  std::vector<CardPtr> hands;
  std::vector<CardPtr> stack;  // The top is the back.
  std::vector<CardPtr> trash;
  ChainNumbers currentNumbers;
  ComboManager combos;
};

}  // namespace Chainkeep
