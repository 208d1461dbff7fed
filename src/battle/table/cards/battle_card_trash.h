#pragma once

#include "battle/table/cards/battle_card_controller.h"

namespace Chainkeep {

/// Where every played or discarded card lands. Its node's rectangle is the target for throwing one away.
class BattleCardTrash final : public Component {
 public:
  BattleCardTrash(Battle& battle, Node& frameImage, Image& iconImage, Node& cardsRoot)
      : battle(battle), frameImage(frameImage), iconImage(iconImage), cardsRoot(cardsRoot) {}

  void SetEnableToDiscard(bool enable) { enableToDiscard = enable; }
  /// Always false while discarding is forbidden.
  bool ContainsPoint(Vec3 worldPos) const {
    return enableToDiscard && GetNode().WorldRect().Contains(worldPos);
  }
  void PointerOver() { SetOpen(true); }
  void PointerExit() { SetOpen(false); }

  /// Oldest first.
  const BattleCards& Cards() const { return cards; }
  void Put(BattleCardController& card);
  /// Newest first. One that is still falling lands at once.
  BattleCards EjectCards();

 private:
  void Awake() override;
  void SetOpen(bool isOpen);

  Battle& battle;
  Node& frameImage;
  Image& iconImage;
  Node& cardsRoot;
  BattleCards cards;
  size_t angleIndex = 0;
  bool enableToDiscard = true;
};

}  // namespace Chainkeep
