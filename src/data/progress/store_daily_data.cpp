/*
 * Prices the daily deals and stamps the lineup with the current day index.
 */
#include "data/progress/store_daily_data.h"

#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"

namespace Chainkeep::Store {

int StoreDailyDealItemData::Price() const {
  // An empty slot has no rarity to look up.
  if (kind == EFighterKind::none) return 0;
  const FighterDatabase& database = FighterDatabase::Instance();
  // A rarity price of 100 and a quantity of 3 make 300.
  return database.storeInfoByRarities.at(database.Get(kind).rarity).price * quantity;
}

void StoreDailyData::UpdateUpdateTime() { updateTime = Parameters::DateTimeNowInt(); }

}  // namespace Chainkeep::Store
