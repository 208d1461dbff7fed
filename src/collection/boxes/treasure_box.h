#pragma once

#include <array>

#include "data/kinds/fighter_kind.h"
#include "data/kinds/reward_kinds.h"
#include "data/parameters/constants.h"

namespace Chainkeep {

/// One line of a box: so many cards of one kind.
struct TreasureBoxItem {
  TreasureBoxItem() = default;
  TreasureBoxItem(EFighterKind kind, int quantity);

  bool IsEmpty() const { return fighterKind == EFighterKind::none; }

  EFighterKind fighterKind = EFighterKind::none;
  /// The rarest line keeps its count even when its draw has left it empty.
  int quantity = 0;
  /// Whether the player lacked the kind when the line was made.
  bool isNew = false;
};

/// The contents of one card box, drawn when it is made. Nothing of it is saved until it is granted.
class TreasureBox {
 public:
  /// One for each rarity, apart from the fixed lines of a player's first two boxes.
  using Lines = std::array<TreasureBoxItem, MAX_RARITY>;

  explicit TreasureBox(ETreasureBox boxKind);

  ETreasureBox TreasureBoxKind() const { return kind; }
  int Gold() const { return gold; }
  int Diamond() const { return diamond; }
  const Lines& Cards() const { return cards; }

  /// Adds the contents to the save record and counts the box as opened. Nothing is written.
  void Grant() const;

 private:
  ETreasureBox kind;
  int gold = 0, diamond = 0;
  Lines cards;
};

}  // namespace Chainkeep
