#pragma once

#include "platform/core/node.h"

namespace Chainkeep {

class Battle;
class BattlefieldView;
class ChantBar;
class ChantFieldView;
class TableCardsManager;

/// The player's table, as the screen and the lessons reach it.
struct CardTable {
  /// From its top edge to the bottom of a 9:16 screen.
  static constexpr float HEIGHT = 400;

  TableCardsManager& cards;
  ChantBar& chantBar;
  ChantFieldView& lastNumbers;
  /// Covers the lanes. Its first children, "DroppableArea0" and on, cover one each.
  Node& droppableArea;
  /// Follows the border of the player's territory.
  Node& border;
};

/// Adds the table along the bottom of `layer`, and what it puts on the field: drop areas, ghost and cannons.
CardTable AddCardTable(Node& layer, Battle& battle, BattlefieldView& field);

}  // namespace Chainkeep
