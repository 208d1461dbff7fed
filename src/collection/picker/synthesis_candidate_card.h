#pragma once

#include <functional>

#include "collection/cards/deck_info_card_panel_view.h"

namespace Chainkeep {

/// A card that a tap selects, up to a limit that all such cards share, and that a long press explains.
class SynthesisCandidateCard final : public Component, public IPressHandler {
 public:
  using OnSelected = std::function<void(SynthesisCandidateCard&, bool isSelected)>;

  static void SetMaxSelectedCount(int max);
  static void ClearSelectedCount();
  static void SetOnSelected(OnSelected callback);

  explicit SynthesisCandidateCard(DeckInfoCardPanelView& view) : view(view) {}

  const CardPtr& Data() const { return view.Data(); }
  bool IsSelected() const { return isSelected; }
  void Select(bool isSelect);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  bool IsStill(Vec2 position) const;

  DeckInfoCardPanelView& view;
  Vec2 startPos{};
  Subscription holding;
  bool isSelected = false, isLongPress = false;
};

}  // namespace Chainkeep
