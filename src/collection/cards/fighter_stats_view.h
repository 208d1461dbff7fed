#pragma once

#include <array>

#include "platform/core/node.h"

namespace Chainkeep {

class Label;

struct FighterStats {
  float offence = 0, hp = 0, attackSpeed = 0, speed = 0, attackRange = 0;
};

/// A fighter's five stats in a row, as whole numbers, each with its increase if that is above 0.
class FighterStatsView final : public Component {
 public:
  struct Cell {
    Handle<Label> value, increase;
  };
  /// In the order of FighterStats.
  using Cells = std::array<Cell, 5>;

  explicit FighterStatsView(Cells cells) : cells(std::move(cells)) {}

  void Set(const FighterStats& stats, const FighterStats& increases = {});

 private:
  Cells cells;
};

}  // namespace Chainkeep
