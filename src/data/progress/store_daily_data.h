#pragma once

#include <array>

#include "data/kinds/fighter_kind.h"
#include "platform/storage/record.h"

namespace Chainkeep::Store {

enum class EFreeRewardKind { golds, gems, treasurebox, max };

/// The item that the store gives away each day.
struct StoreDailyFreeItemData {
  EFreeRewardKind kind = EFreeRewardKind::golds;
  int quantity = 0;
  bool isPurchased = false;
};
CHAINKEEP_RECORD(StoreDailyFreeItemData, kind, quantity, isPurchased)

/// Cards of one kind for gold; `none` marks an empty slot.
struct StoreDailyDealItemData {
  int Price() const;

  EFighterKind kind = EFighterKind::none;
  int quantity = 0;
  bool isPurchased = false;
};
CHAINKEEP_RECORD(StoreDailyDealItemData, kind, quantity, isPurchased)

/// The saved lineup of the day.
struct StoreDailyData {
  static constexpr int DEAL_ITEM_CAPACITY = 5;

  void UpdateUpdateTime();

  int updateTime = 0;  ///< The day index on which it was drawn.
  StoreDailyFreeItemData freeItemData;
  std::array<StoreDailyDealItemData, DEAL_ITEM_CAPACITY> dealItemDataArray;
};
CHAINKEEP_RECORD(StoreDailyData, updateTime, freeItemData, dealItemDataArray)

}  // namespace Chainkeep::Store
