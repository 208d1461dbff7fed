#pragma once

#include <functional>
#include <vector>

#include "data/fighters/fighter_data_source.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer.h"

namespace Chainkeep {

class CardFace;
class Label;

/// One card of a deck, outside battle: its face over a caption with its name and a line for each skill slot.
/// Its moves are made by its holder, the parent node.
class DeckInfoCardPanelView final : public Component {
 public:
  static constexpr float MOVE_DURATION = 0.3f;

  struct Parts {
    CardFace& face;
    Label& nameText;
    std::vector<Handle<Label>> skillTexts;
    Node& glory;
    Node& selectObj;
  };

  explicit DeckInfoCardPanelView(Parts parts) : parts(std::move(parts)) {}

  /// Keeps the card itself, so that Reset shows any change to it.
  void Set(CardPtr card);
  void Reset() { Set(data); }
  const CardPtr& Data() const { return data; }
  void Select(bool isSelect) { parts.selectObj.SetActive(isSelect); }
  /// Opens the card's details over whatever screen is shown.
  void ShowExplanation() const;

  /// Spins to the middle of the screen's width. Returns the spin.
  Tween SpiningGather() const;
  /// Between world positions.
  Tween Move(Vec3 start, Vec3 end) const;
  /// The numbers shrink away, `onChange` runs, and they spring back.
  Tween ChangeNumber(std::function<void()> onChange);

 private:
  Parts parts;
  CardPtr data;
};

/// A holder of a card that can be tapped.
class DeckInfoCardPanel final : public Component, public IClickHandler {
 public:
  explicit DeckInfoCardPanel(DeckInfoCardPanelView& view) : view(view) {}

  const CardPtr& Data() const { return view.Data(); }
  void ShowExplanation() const { view.ShowExplanation(); }
  const Stream<>& PointerClickCallback() const { return onPointerClick; }
  void OnPointerClick(const PointerEvent&) override { onPointerClick.Emit(); }

 private:
  DeckInfoCardPanelView& view;
  Subject<> onPointerClick;
};

}  // namespace Chainkeep
