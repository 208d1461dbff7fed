#pragma once

#include <vector>

#include "battle/table/cards/battle_card_controller.h"

namespace Chainkeep {

class BattleFighterView;
class Camera;
class ChantPlaceView;

/// The part of the field in which a card is dropped on one lane. Its node has the collider.
class DroppableDomain final : public Component {
 public:
  static constexpr const char* LAYER = "ChantEnableArea";

  /// `hint` invites a drop while a card is held.
  DroppableDomain(int index, ChantPlaceView& place, Node& hint) : index(index), place(place), hint(hint) {}

  const int index;
  ChantPlaceView& place;
  Node& hint;
};

/// The lanes as a dragged card meets them: which one lies under it, the ghost of its fighter where that would
/// come out, and the play when it is let go.
class LaneDropField final : public Component {
 public:
  static constexpr int NO_LANE = -1;

  struct Parts {
    Camera& camera;
    BattleFighterView& droppableFighterView;
    Label& droppableFighterNameText;
    std::vector<Handle<DroppableDomain>> droppableDomains;
  };

  LaneDropField(Battle& battle, Parts parts) : battle(battle), parts(std::move(parts)) {}

  /// Shows where the card would land, and gives that lane. NO_LANE if it is over none or cannot be paid for.
  int TryShowDroppableFighter(BattleCardController& card);
  /// Plays the card on the lane under it, if it can.
  bool TryPutFighter(BattleCardController& card);
  /// Takes away all that TryShowDroppableFighter shows.
  void HidePreview() { Preview(nullptr, false); }
  /// Dresses the ghost.
  void SetDroppableFighter(const CardPtr& fighterData);
  /// Lane i takes cards only while bit i is set.
  void MaskDroppableDomains(unsigned mask);

 private:
  void Awake() override;
  bool CanPlay(const BattleCardController& card) const;
  DroppableDomain* DomainUnder(const BattleCardController& card) const;
  void Preview(const DroppableDomain* hovered, bool showsHints);
  void SetVisibleDroppableFighter(bool isVisible);

  Battle& battle;
  Parts parts;
  CardPtr ghostCard;
  bool isGhostVisible = true;
};

}  // namespace Chainkeep
