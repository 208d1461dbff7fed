/*
 * Carries a card from the candidate to a slot by way of one shared handle. OnBeginDrag sets it,
 * and a slot that takes the drop clears it, so the later OnEndDrag can tell a taken card from one
 * that must go back. Slots ignore hovering and drops while the handle is empty.
 */
#include "collection/carry_on/first_deck_card.h"

#include "collection/cards/deck_info_card_panel_view.h"
#include "data/fighters/fighter_data.h"
#include "framework/core/component_extentions.h"
#include "platform/core/world.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"

namespace Chainkeep {
namespace {

struct FirstDeckDrag {
  Handle<FirstDeckCard> card;
};

Handle<FirstDeckCard>& Dragged() { return Service<FirstDeckDrag>().card; }

}  // namespace

FirstDeckCard* FirstDeckCard::DraggingCard() { return Dragged().Get(); }

void FirstDeckCard::Set(CardPtr card) const { view.Set(std::move(card)); }

EFighterKind FirstDeckCard::Kind() const { return view.Data()->kind; }

void FirstDeckCardDraggable::OnBeginDrag(const PointerEvent&) {
  Tova::PlaySe("drag");
  Dragged() = *this;
  startPosition = GetNode().AnchoredPosition();
  // Otherwise the card under the pointer would catch the raycasts and the slot below would get no
  // hover or drop.
  touches.SetBlocksRaycasts(false);
}

void FirstDeckCardDraggable::OnDrag(const PointerEvent& event) {
  if (Dragged()) GetNode().SetWorldPosition({event.position + Vec2(0, DraggingCardYOffset), 0});
}

void FirstDeckCardDraggable::OnEndDrag(const PointerEvent&) {
  if (Dragged()) GetNode().SetAnchoredPosition(startPosition);
  // Emit before clearing the handle, because listeners read DraggingCard to learn whether the card
  // was taken.
  onEndDrag.Emit();
  touches.SetBlocksRaycasts(true);
  Dragged() = {};
}

void FirstDeckCardSlot::Init() const {
  KillTweens(GetNode());
  GetNode().SetLocalScale(1);
}

void FirstDeckCardSlot::OnDrop(const PointerEvent&) {
  if (!Dragged()) return;
  Tova::PlaySe("cardTurn");
  // The kind is read through the handle, so this must come before it is cleared.
  onDrop.Emit(Dragged()->Kind());
  Dragged() = {};
  Init();
}

void FirstDeckCardSlot::OnPointerEnter(const PointerEvent&) {
  if (!Dragged()) return;
  Tova::PlaySe("drag_ka");
  Swell(1.1f);
}

void FirstDeckCardSlot::Swell(float scale) const {
  // Stops an unfinished swell, so that quick entering and leaving does not leave two tweens on one
  // scale.
  KillTweens(GetNode());
  TweenScale(GetNode(), scale, 0.3f);
}

}  // namespace Chainkeep
