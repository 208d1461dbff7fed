#pragma once

#include "battle/engine/lanes/table_interface.h"
#include "battle/table/cards/battle_card_ready_field.h"
#include "battle/table/cards/battle_card_stack.h"
#include "battle/table/cards/battle_card_trash.h"
#include "battle/table/play/deck_reset_controller.h"
#include "battle/table/play/full_combo_controller.h"
#include "battle/table/play/lane_drop_field.h"

namespace Chainkeep {

/// The player's card table. It moves the cards between pile, hand and trash, decides what a drop does, and
/// ends each pass through the deck with the full combo or the reset button. The rules are the ChantField's.
class TableCardsManager final : public Component, public IBattleDeck {
 public:
  using CardStream = BattleCardReadyField::CardStream;

  struct Parts {
    BattleCardStack& stack;
    BattleCardReadyField& readyField;
    BattleCardTrash& trash;
    DeckResetController& deckResetController;
    FullComboController& fullComboController;
    LaneDropField& lanes;
  };

  TableCardsManager(Battle& battle, Parts parts) : battle(battle), parts(parts) {}

  /// Destroys every card, and ends whatever the last battle left running.
  void Clear();
  void SetDeck(const Deck& deck) { parts.stack.SetDeck(deck); }
  void SetDeckForTutorial(const Deck& deck) { parts.stack.SetDeckForTutorial(deck); }
  /// Deals the hand.
  void SetReady();
  /// Drags the card of that slot and drops it, as a finger would. Ends early if the card leaves the hand.
  Task<> DragAndDropCard(int slot, Vec3 destination, float seconds);

  Task<> ResetDeck() { return parts.deckResetController.ResetDeck(); }
  // The three steps of a reset.
  void ResetNumber();
  void ClearSummons();
  Task<> ResetStack();

  void SetEnableToDiscard(bool enable) { parts.trash.SetEnableToDiscard(enable); }
  void MaskDroppableDomains(unsigned mask) { parts.lanes.MaskDroppableDomains(mask); }
  void SetIsKeepComboOnTrash(bool isKeep) { isKeepComboOnTrash = isKeep; }
  void SetFullComboAchieved(bool isAchieved) { parts.fullComboController.SetAchieved(isAchieved); }
  void IncreaseFullComboOffenceByRate(float rate) { parts.fullComboController.IncreaseOffenceByRate(rate); }

  Cards Hands() const override;
  Cards Stack() const override;
  Cards Trash() const override;
  IBattleCard* StackTop() const override;
  Node& HandSlot(int slot) const { return *parts.readyField.Locations().at(slot); }
  Node& StackLocation() const { return parts.stack.GetNode(); }
  Node& DiscardArea() const { return parts.trash.GetNode(); }
  /// As large as the button, whether or not that shows.
  Node& ResetDeckButtonArea() const { return parts.deckResetController.GetNode(); }

  /// Only the player's own drags begin; scripted ones end too.
  const CardStream& ObserveDragCardBegan() const { return onBeginCardDrag; }
  const CardStream& ObserveDragCardEnded() const { return onEndCardDrag; }
  /// A card has left the hand, played or thrown away.
  const Stream<>& ObserveDiscardCards() const { return onDiscardCards; }
  const Stream<>& ObserveResetStack() const { return onResetStack; }
  /// A deal has finished.
  const Stream<>& ObserveCompleteReady() const { return onCompleteReady; }
  /// After each attempt to refill the hand; absent if the pile was empty.
  const CardStream& ObserveSetNextCard() const { return onSetNextCard; }
  const Stream<>& ObserveShowResetDeckButton() const { return parts.deckResetController.OnShowButton(); }

  void Update() override;

 private:
  /// A card between the hand and the trash.
  struct Discarded {
    Handle<BattleCardController> card;
    Tween landing;
  };

  void Awake() override;
  void OnBeganCardDrag(BattleCardController& card);
  void OnDragCard(BattleCardController& card);
  void OnEndedCardDrag(BattleCardController& card);
  void HoverTrash(bool isOver);
  void EndHover();
  void Discard(BattleCardController& card, float delay);
  void SetNextCard();
  Task<> EndPass();
  void UpdateCardHighlight();

  Battle& battle;
  Parts parts;
  std::vector<Discarded> discarded;
  Lifetime thisBattle;
  int prevTryDropIndex = LaneDropField::NO_LANE;
  bool prevEnableTrash = false, isKeepComboOnTrash = false, isPassOver = false;
  Subject<Handle<BattleCardController>> onBeginCardDrag, onEndCardDrag, onSetNextCard;
  Subject<> onDiscardCards, onResetStack, onCompleteReady;
};

}  // namespace Chainkeep
