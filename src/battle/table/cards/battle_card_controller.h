#pragma once

#include <optional>
#include <vector>

#include "battle/table/cards/battle_card_view.h"
#include "data/fighters/fighter_data.h"

namespace Chainkeep {

class Battle;

/// What playing a card would take just now.
struct CardCost {
  int mana = 0;
  bool isChained = false;
  bool isAffordable = true;

  bool operator==(const CardCost&) const = default;
};

/// One card on the player's table. While it waits in the hand it keeps its fighter powered up for the combo,
/// and shows its cost.
class BattleCardController final : public Component, public IBattleCard {
 public:
  /// At scale 1, as in the hand.
  static constexpr Vec2 SIZE{144, 192};

  struct Parts {
    BattleCardView& view;
    Node& costTag;
    Image& chainIcon;
    Label& costText;
  };

  /// The template of a card's node.
  static void Build(Node& node, Battle& battle);

  BattleCardController(Battle& battle, Parts parts) : battle(battle), parts(parts) {}

  /// The data is shared with the deck, not copied.
  void Set(CardPtr data);
  CardPtr Data() override { return basedata; }
  const std::vector<int>& Numbers() const override { return basedata->numbers; }
  /// The player's, before this card is played.
  int Combo() const;
  BattleCardView& View() const { return parts.view; }

  /// Face down and unmarked, and following the combo from now on.
  void ResetCard();
  /// A ready card lies in its slot and may be picked up.
  bool IsReady() const { return isReady; }
  void SetReady(bool ready);
  /// Glows if it chains, and is dimmed if it cannot be paid for.
  void SetCost(CardCost newCost);

  void TurnFront();
  void TurnBack();
  void SetAlpha(float alpha);
  void SetNegative() { parts.view.SetValid(false); }
  void BeginDrag();
  /// Over the trash it shrinks and reddens, because it hides the opening bin.
  void SetOverTrash(bool isOver);
  void EndDrag();

 private:
  void ShowCost();
  void ApplyCombo();

  Battle& battle;
  Parts parts;
  CardPtr basedata;
  Subscription comboChanges;
  std::optional<CardCost> cost;
  bool isReady = false;
};

using BattleCards = std::vector<Handle<BattleCardController>>;

}  // namespace Chainkeep
