#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "home/store/daily_item.h"
#include "home/store/store_rules.h"

namespace Chainkeep {

class StoreConfirmDialog;
class StoreDailyDealItem;
class StoreDailyFreeItem;
class StoreGoldItem;
class StoreTrapItem;

/// The mode bar's store page: the day's free item and deals, and gold packs and card boxes for diamonds. It
/// renews the lineup at each daily reset.
class StoreSceneManager final : public Tova::SingletonComponent<StoreSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "Store";

  struct Parts {
    StoreConfirmDialog& confirmDialog;
    StoreDailyFreeItem& storeDailyFreeItem;
    /// In the order of the lineup's slots, and of the packs and boxes in Parameters.
    std::vector<StoreDailyDealItem*> storeDailyDealItems;
    std::vector<StoreTrapItem*> storeTrapItems;
    std::vector<StoreGoldItem*> storeGoldItems;
  };

  explicit StoreSceneManager(Parts parts) : parts(std::move(parts)) {}

  /// Redraws the page from the save record.
  void Invalidate();
  /// Draws a new lineup, saves it and shows it. An open purchase dialog closes, as its item is gone.
  void UpdateStoreLineup();
  /// Each daily item that was bought or taken.
  const Stream<Store::DailyItem>& OnItemPurchased() const;

  void OnClickResetStoreItems();
  static void GoToProbabilityInfo();

 private:
  void Start() override;
  void OnDailyReset();
  void ResetLineup(bool isPaid);

  Parts parts;
  Store::LineupMaker lineupMaker;
};

/// It needs an ICollectionHome, and adds its dialog to the layer of the shared ones.
void BuildStoreScene(Node& scene);

}  // namespace Chainkeep
