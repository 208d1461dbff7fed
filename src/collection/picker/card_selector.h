#pragma once

#include <vector>

#include "collection/picker/selectable_card.h"
#include "data/fighters/fighter_data_source.h"
#include "platform/core/node.h"

namespace Chainkeep {

/// The rule by which taps select and deselect the cards under a node, up to a limit.
class CardSelector final : public Component {
 public:
  using Card = ISelectableCard<FighterData>;

  /// At the limit a new pick replaces the last one with `isAutoDeselectOnOver`, and is refused without.
  CardSelector(Node& contentsRoot, bool isAutoDeselectOnOver)
      : contentsRoot(contentsRoot), isAutoDeselectOnOver(isAutoDeselectOnOver) {}

  /// Takes charge of the cards that are active now, with none selected. A limit of 0 or less is none.
  void Initialize(int limit);
  /// In the order of the tree.
  std::vector<CardPtr> GetSelectedCards() const;
  void ResetSelect();
  /// The node of the card selected last, if any.
  Node* LastSelected() const { return lastSelectedCard.Get(); }
  static void ShowCautionDialog();

  const Stream<CardPtr>& ObserveCardSelected() const { return onSelectedCard; }
  /// Only for a tap on a selected card.
  const Stream<CardPtr>& ObserveCardDeselected() const { return onDeselectedCard; }

 private:
  void OnClick(Node& node);

  Node& contentsRoot;
  bool isAutoDeselectOnOver;
  std::vector<Handle<Card>> selectableCards;
  Handle<Node> lastSelectedCard;
  int quantity = 0;
  Lifetime clicks;
  Subject<CardPtr> onSelectedCard, onDeselectedCard;
};

}  // namespace Chainkeep
