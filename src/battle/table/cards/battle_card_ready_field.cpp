/*
 * Holds the cards of the hand in fixed slots and turns pointer events into the drag of one card.
 * Put claims a slot at once, but the card can be picked up only after its flight has ended and
 * SetDraggable has allowed it. A release is only reported: the card stays where it was dropped
 * until a listener calls Return or Remove.
 */
#include "battle/table/cards/battle_card_ready_field.h"

#include "battle/table/cards/pace.h"
#include "platform/tween/node_tweens.h"

namespace Chainkeep {
namespace {

constexpr float PUT_SECONDS = 0.3f;

}  // namespace

BattleCards BattleCardReadyField::GetCards() const {
  BattleCards cards;
  for (const Slot& slot : slots) {
    if (slot.card) cards.push_back(slot.card);
  }
  return cards;
}

void BattleCardReadyField::Put(BattleCardController& card, float delay) {
  // Needs an empty slot: otherwise the index is -1, which at() rejects.
  const int index = GetBlankIndex();
  Slot& slot = slots.at(index);
  Node& node = card.GetNode();
  // Claimed before the flight, so that several cards can be put in a row. With only slot 1 filled,
  // the first Put takes slot 0 and the next takes slot 2.
  slot.card = card;
  KillTweens(node);
  node.SetParent(cardsRoot);
  node.SetAsFirstSibling();

  const auto depart = [this, &card] {
    card.GetNode().SetLocalScale(1).SetAsLastSibling();
    card.TurnFront();
    // The departing card has just been raised above its siblings, so a held card is raised once
    // more to stay on top.
    if (draggingCard) draggingCard->GetNode().SetAsLastSibling();
  };
  // A flight that is cut short may never have departed.
  const auto arrive = [&card] {
    card.GetNode().SetLocalScale(1);
    // Calls the view directly, so there is no second sound, and nothing happens if depart has
    // already turned the card.
    card.View().TurnFront();
    card.SetReady(true);
  };
  slot.put = Sequence(node)
                 .AppendInterval(Paced(battle, delay))
                 .AppendCallback(depart)
                 .Append(TweenLocalMove(node, locations[index]->LocalPosition(), Paced(battle, PUT_SECONDS))
                             .SetEase(EEase::outQuint))
                 .OnComplete(arrive);
}

void BattleCardReadyField::Remove(BattleCardController& card) {
  if (!Contains(card)) return;
  // This also resets canDrag, so the next card in the slot needs its own SetDraggable.
  slots[IndexOf(&card)] = {};
  if (draggingCard == &card) draggingCard = nullptr;
  card.EndDrag();
  card.SetReady(false);
  KillTweens(card.GetNode());
}

void BattleCardReadyField::Return(BattleCardController& card) {
  card.EndDrag();
  card.GetNode().SetLocalPosition(locations.at(IndexOf(&card))->LocalPosition());
}

BattleCards BattleCardReadyField::EjectCards() {
  BattleCards cards = GetCards();
  // Works on a copy of the list, since Remove empties the slots.
  for (const auto& card : cards) Remove(*card);
  return cards;
}

void BattleCardReadyField::OnPointerDown(const PointerEvent& event) {
  const auto slot = std::ranges::find_if(slots, [&](const Slot& each) {
    return each.card && each.card->GetNode().WorldRect().Contains(event.position);
  });
  if (draggingCard || slot == slots.end() || !slot->card->IsReady() || !slot->canDrag) return;
  draggingCard = slot->card;
  draggingCard->BeginDrag();
  OnDrag(event);
  onBeginCardDrag.Emit(slot->card);
}

void BattleCardReadyField::OnDrag(const PointerEvent& event) {
  if (!draggingCard) return;
  draggingCard->GetNode().SetAnchoredPosition(event.In(cardsRoot) + Vec2(0, DRAGGING_CARD_Y_OFFSET));
}

void BattleCardReadyField::OnPointerUp(const PointerEvent&) {
  // Cleared before the event goes out, so listeners already see no held card. If Remove took the
  // card in mid-drag, this is null and no drop is reported.
  const Handle<BattleCardController> card = std::exchange(draggingCard, nullptr);
  if (card) onEndCardDrag.Emit(card);
}

// A null pointer matches the first empty slot, which is how GetBlankIndex works.
int BattleCardReadyField::IndexOf(const BattleCardController* card) const {
  const auto slot = std::ranges::find_if(slots, [card](const Slot& each) { return each.card.Get() == card; });
  return slot == slots.end() ? -1 : static_cast<int>(slot - slots.begin());
}

}  // namespace Chainkeep
