#pragma once

#include <memory>
#include <vector>

namespace Chainkeep {

class FighterData;

/// A card as the battle's table sees it, whether it lies in the player's hand or exists only for an AI.
class IBattleCard {
 public:
  virtual ~IBattleCard() = default;

  /// The numbers that it plays with.
  virtual const std::vector<int>& Numbers() const = 0;
  virtual std::shared_ptr<FighterData> Data() = 0;
};

}  // namespace Chainkeep
