#pragma once

#include "data/progress/store_daily_data.h"

namespace Chainkeep::Store {

/// One item of the saved lineup, a deal or the free item, to be asked about and bought alike. It refers to
/// the record, so a new lineup changes what it stands for.
class DailyItem {
 public:
  explicit DailyItem(StoreDailyDealItemData& deal) : deal(&deal) {}
  explicit DailyItem(StoreDailyFreeItemData& freeItem) : freeItem(&freeItem) {}

  // Exactly one of these is not null.
  const StoreDailyDealItemData* Deal() const { return deal; }
  const StoreDailyFreeItemData* FreeItem() const { return freeItem; }
  bool IsDeal() const { return deal != nullptr; }
  bool IsFreeBox() const { return freeItem && freeItem->kind == EFreeRewardKind::treasurebox; }

  /// In gold.
  int Price() const { return deal ? deal->Price() : 0; }
  bool IsPurchased() const { return Purchased(); }
  /// Pays, grants and saves. False, with nothing changed, if it is gone or the gold is short. A free box is
  /// only marked as taken: the caller opens it in the same frame, and one write stores both.
  bool Purchase() const;
  void ClearPurchased() const { Purchased() = false; }

 private:
  bool& Purchased() const { return deal ? deal->isPurchased : freeItem->isPurchased; }

  StoreDailyDealItemData* deal = nullptr;
  StoreDailyFreeItemData* freeItem = nullptr;
};

}  // namespace Chainkeep::Store
