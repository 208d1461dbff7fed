/*
 * Takes the gold or grants the free item, then marks the record and requests a save.
 */
#include "home/store/daily_item.h"

#include "data/save/save_data.h"

namespace Chainkeep::Store {

bool DailyItem::Purchase() const {
  SaveMainData& save = SaveData::Data();
  if (IsPurchased()) return false;
  if (deal) {
    // The kind is tested first, so a deal without a fighter consumes no gold.
    if (deal->kind == EFighterKind::none || !save.Golds().Consume(Price())) return false;
    save.FighterLevel(deal->kind).AddCards(deal->quantity);
  } else if (!IsFreeBox()) {
    (freeItem->kind == EFreeRewardKind::gems ? save.Diamonds() : save.Golds()).AddFree(freeItem->quantity);
  }
  Purchased() = true;
  SaveData::RequestSaveMain();
  return true;
}

}  // namespace Chainkeep::Store
