#pragma once

#include "data/fighters/fighter_data_source.h"
#include "platform/ui/pointer.h"

namespace Chainkeep {

class CanvasGroup;
class DeckInfoCardPanelView;

/// A card in the carry-on editor.
class FirstDeckCard : public Component {
 public:
  /// The card being dragged, until a target takes it or the drag ends; else null.
  static FirstDeckCard* DraggingCard();

  explicit FirstDeckCard(DeckInfoCardPanelView& view) : view(view) {}

  void Set(CardPtr card) const;
  EFighterKind Kind() const;

 private:
  DeckInfoCardPanelView& view;
};

/// The candidate. It floats above the finger while it is dragged, and goes back if no target takes it.
class FirstDeckCardDraggable final : public FirstDeckCard, public IDragHandler {
 public:
  static constexpr float DraggingCardYOffset = 120;

  FirstDeckCardDraggable(DeckInfoCardPanelView& view, CanvasGroup& touches)
      : FirstDeckCard(view), touches(touches) {}

  /// DraggingCard is null at that moment exactly if a target took it.
  const Stream<>& OnEndDragObservable() const { return onEndDrag; }

  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;

 private:
  CanvasGroup& touches;
  Vec2 startPosition{};
  Subject<> onEndDrag;
};

/// A position of the deck, filled or empty, which swells under a dragged card and takes its drop.
class FirstDeckCardSlot final : public Component, public IDropHandler, public IHoverHandler {
 public:
  /// The kind of each card dropped on it.
  const Stream<EFighterKind>& OnDropObservable() const { return onDrop; }
  /// Back to its own size at once.
  void Init() const;

  void OnDrop(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override { Swell(1); }

 private:
  void Swell(float scale) const;

  Subject<EFighterKind> onDrop;
};

}  // namespace Chainkeep
