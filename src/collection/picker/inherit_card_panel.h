/*
 * Joins a card's view and its highlight frame into something a CardSelector can handle: pointer
 * clicks go out through a stream, and the selector answers with Select or Deselect.
 */
#pragma once

#include "collection/cards/deck_info_card_panel_view.h"
#include "collection/picker/selectable_card.h"

namespace Chainkeep {

/// An entry of the picker's grid.
class InheritCardPanel final : public Component, public ISelectableCard<FighterData>, public IClickHandler {
 public:
  InheritCardPanel(Node& selectFrameObject, DeckInfoCardPanelView& cardPanelView)
      : selectFrameObject(selectFrameObject), cardPanelView(cardPanelView) {}

  CardPtr Value() const override { return cardPanelView.Data(); }
  // No separate flag is kept, so whoever toggles the frame also changes what GetSelectedCards
  // returns.
  bool Selecting() const override { return selectFrameObject.IsActive(); }
  const Stream<>& ObserveClicked() const override { return onClick; }
  void Select() override { selectFrameObject.SetActive(true); }
  void Deselect() override { selectFrameObject.SetActive(false); }

  // Only reports the tap; the selector decides whether it selects, deselects or is refused.
  void OnPointerClick(const PointerEvent&) override { onClick.Emit(); }

 private:
  Node& selectFrameObject;
  DeckInfoCardPanelView& cardPanelView;
  Subject<> onClick;
};

}  // namespace Chainkeep
