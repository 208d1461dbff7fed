#pragma once

#include "battle/table/cards/battle_card_controller.h"
#include "data/decks/deck.h"

namespace Chainkeep {

/// The draw pile. It makes the battle's card objects, shows its top card, and takes all back at a reset.
class BattleCardStack final : public Component {
 public:
  BattleCardStack(Battle& battle, Node& cardsRoot, Label& numCardsText)
      : battle(battle), cardsRoot(cardsRoot), numCardsText(numCardsText) {}

  void SetDeck(const Deck& deck);
  /// In the order that the lesson in progress relies on.
  void SetDeckForTutorial(const Deck& deck);

  /// Top first.
  const BattleCards& Cards() const { return cards; }
  bool IsEmpty() const { return cards.empty(); }
  /// Null if there is none.
  BattleCardController* TakeTopCard();
  /// After the delay, turns up the card that is on top now.
  void ShowTopCard(float delay);
  void KillShowTopAnimation() { showingTop.Renew(); }
  /// Gathers these on top, the last uppermost, and then shuffles the whole pile.
  void RetrieveCards(const BattleCards& returned);
  BattleCards EjectCards();

 private:
  void Awake() override { cardsRoot.SetLocalScale(CARD_SCALE_ON_STACK); }
  void CreateCards(const std::vector<CardPtr>& order);
  void GatherUpCards();
  void ShuffleCards();
  void ShowCount();

  Battle& battle;
  Node& cardsRoot;
  Label& numCardsText;
  BattleCards cards;
  Lifetime showingTop;
  Tween shuffle;
};

}  // namespace Chainkeep
