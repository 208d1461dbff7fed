#pragma once

#include <array>

#include "battle/table/cards/battle_card_controller.h"
#include "platform/ui/pointer.h"

namespace Chainkeep {

/// The hand: three slots, and the touch that picks a card out of one and drags it. What a drop does is for
/// the TableCardsManager to say.
class BattleCardReadyField final : public Component, public IPressHandler, public IDragHandler {
 public:
  static constexpr int CARD_QUANTITY = 3;
  /// A dragged card rides this far above the touch, clear of the finger.
  static constexpr float DRAGGING_CARD_Y_OFFSET = 80;
  using Places = std::array<Handle<Node>, CARD_QUANTITY>;
  using CardStream = Stream<Handle<BattleCardController>>;

  /// The slots' rectangles are siblings of `cardsRoot`, which lies at their parent's origin.
  BattleCardReadyField(Battle& battle, Places locations, Node& cardsRoot)
      : battle(battle), locations(std::move(locations)), cardsRoot(cardsRoot) {}

  const Places& Locations() const { return locations; }
  /// Null for an empty slot.
  BattleCardController* Card(int slot) const { return slots.at(slot).card.Get(); }
  /// Those of the filled slots.
  BattleCards GetCards() const;
  bool Contains(const BattleCardController& card) const { return IndexOf(&card) >= 0; }
  bool IsEmpty() const { return GetCards().empty(); }
  /// -1 if there is none.
  int GetBlankIndex() const { return IndexOf(nullptr); }
  bool HasBlank() const { return GetBlankIndex() >= 0; }

  /// Into the first empty slot. After the delay the card flies there, and is ready when it arrives.
  void Put(BattleCardController& card, float delay);
  /// A card that is on its way to that slot arrives at once.
  void KillPutAnimation(int slot) { slots.at(slot).put.Kill(true); }
  /// Also takes it from the finger, with no drop.
  void Remove(BattleCardController& card);
  /// Snaps it back to its slot.
  void Return(BattleCardController& card);
  void SetDraggable(const BattleCardController& card, bool enable) {
    slots.at(IndexOf(&card)).canDrag = enable;
  }
  BattleCards EjectCards();

  /// Null while the player holds none.
  BattleCardController* DraggingCard() const { return draggingCard.Get(); }
  const CardStream& ObserveDragCardBegan() const { return onBeginCardDrag; }
  const CardStream& ObserveDragCardEnded() const { return onEndCardDrag; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  struct Slot {
    Handle<BattleCardController> card;
    Tween put;
    bool canDrag = false;
  };

  int IndexOf(const BattleCardController* card) const;

  Battle& battle;
  Places locations;
  Node& cardsRoot;
  std::array<Slot, CARD_QUANTITY> slots;
  Handle<BattleCardController> draggingCard;
  Subject<Handle<BattleCardController>> onBeginCardDrag, onEndCardDrag;
};

}  // namespace Chainkeep
