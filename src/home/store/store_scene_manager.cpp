/*
 * Runs the store page, with the save record as the single source of what the daily items show. A
 * daily reset or a reset chosen by the player changes the counters first and then goes through
 * UpdateStoreLineup, which draws, saves and redraws. The page is also refilled just before the
 * home switches to store mode.
 */
#include "home/store/store_scene_manager.h"

#include "collection/collection_home.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "framework/core/message_database.h"
#include "framework/layers/layer_manager.h"
#include "home/store/store_confirm_dialog.h"
#include "home/store/store_items.h"
#include "services/ads/confirm_ad_reward_dialog.h"
#include "services/economy/daily_reset_timer.h"
#include "services/web_pages.h"

namespace Chainkeep {

void StoreSceneManager::Start() {
  ICollectionHome& home = Service<ICollectionHome>();
  home.ObserveBeforeModeChanged().Subscribe(*this, [this](EHomeMode mode) {
    if (mode == EHomeMode::store) Invalidate();
  });
  Tova::LayerManager::Instance().Find(LAYER_NAME).OnBackThrottled().Subscribe(*this, [&home] {
    home.QuitApplication();
  });
  DailyResetTimer::ObserveReset().Subscribe(*this, [this] { OnDailyReset(); });
}

void StoreSceneManager::Invalidate() {
  const Store::StoreDailyData& lineup = SaveData::Data().StoreDaily();
  const Parameters& parameters = Parameters::Instance();
  const auto fill = [](const auto& views, const auto& data) {
    // Runs over the views, so data beyond the last view is not shown, while each view needs an
    // entry at its index.
    for (size_t i = 0; i < views.size(); ++i) views[i]->SetData(data.at(i));
  };
  parts.storeDailyFreeItem.SetData(lineup.freeItemData);
  fill(parts.storeDailyDealItems, lineup.dealItemDataArray);
  fill(parts.storeGoldItems, parameters.storeGoldDatas);
  fill(parts.storeTrapItems, parameters.storeTreasureBoxDatas);
}

void StoreSceneManager::UpdateStoreLineup() {
  lineupMaker.Draw(SaveData::Data().StoreDaily());
  // Stamped before the save, so that the lineup and its time are stored together.
  SaveData::Data().StoreDaily().UpdateUpdateTime();
  SaveData::TrySaveMain();
  parts.confirmDialog.Close();
  Invalidate();
}

const Stream<Store::DailyItem>& StoreSceneManager::OnItemPurchased() const {
  return parts.confirmDialog.OnConfirmed();
}

void StoreSceneManager::OnDailyReset() {
  // Both counters hold the resets still left, so a new day fills them up. The save inside
  // UpdateStoreLineup stores them too, which is why they are set first.
  SaveData::Data().CountDailyStoreResetByAds() = MAX_DAILY_STORE_RESET_BY_ADS;
  SaveData::Data().CountDailyStoreResetByCoins() = MAX_DAILY_STORE_RESET_BY_COINS;
  UpdateStoreLineup();
}

void StoreSceneManager::OnClickResetStoreItems() {
  SaveMainData& save = SaveData::Data();
  ConfirmAdRewardDialog& dialog = ConfirmAdRewardDialog::Instance();
  // What the dialog calls gold is counted as coins in the save record. The callback holds a Handle
  // to this page, as it runs after this method has handed it over.
  dialog.Set(Tova::GetText("reset_shop_item"), Tova::GetText("reset_shop_item_ask"),
             save.CountDailyStoreResetByAds(), MAX_DAILY_STORE_RESET_BY_ADS,
             ConfirmAdRewardDialog::EPayWith::gold, save.CountDailyStoreResetByCoins(),
             MAX_DAILY_STORE_RESET_BY_COINS,
             [self = Handle(*this)](bool isPaid) { self->ResetLineup(isPaid); });
  dialog.Enter();
}

void StoreSceneManager::ResetLineup(bool isPaid) {
  SaveMainData& save = SaveData::Data();
  // Picks one of the two counters by reference and takes one reset off it, before
  // UpdateStoreLineup saves. With 3 ad resets left and isPaid false, 2 are stored and the coin
  // counter stays as it was.
  --(isPaid ? save.CountDailyStoreResetByCoins() : save.CountDailyStoreResetByAds());
  UpdateStoreLineup();
}

void StoreSceneManager::GoToProbabilityInfo() { WebPages::Open(WebPages::Instance().odds); }

}  // namespace Chainkeep
