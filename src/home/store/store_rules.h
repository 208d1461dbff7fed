#pragma once

#include "data/parameters/progress_parameters.h"
#include "data/progress/store_daily_data.h"

namespace Chainkeep::Store {

/// Draws the lineups of one run of the game.
class LineupMaker {
 public:
  /// Deals ascend by rarity and repeat no kind; a slot whose rarity has no kind left stays empty.
  void Draw(StoreDailyData& lineup);

 private:
  std::vector<int> DrawRarities();

  /// Each rarity as often as it has tickets. Built once, and shuffled again for each lineup.
  std::vector<int> randomDailyDealRarities;
};

/// A pack's gold, by whether free or paid diamonds bought it.
struct GoldShares {
  int free = 0, paid = 0;
  bool operator==(const GoldShares&) const = default;
};

GoldShares SplitGold(const StoreGoldData& pack, int freeDiamonds);
/// The diamonds suffice and the purse has room.
bool CanBuy(const StoreGoldData& pack);

}  // namespace Chainkeep::Store
