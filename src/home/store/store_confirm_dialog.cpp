/*
 * Shows one daily item, lets the player buy or take it, and shows the result in the same window.
 * Show has to come before the rest, as it stores the DailyItem that the other methods read. A
 * successful confirmation updates the price area, plays the gain or moves on to the box's screen,
 * refreshes the store and the counters, and finally emits the item.
 */
#include "home/store/store_confirm_dialog.h"

#include "battle/view/effects/effect_manager.h"
#include "collection/boxes/treasure_box_scene_manager.h"
#include "collection/cards/card_count_bar.h"
#include "collection/cards/fighter_tile.h"
#include "collection/collection_home.h"
#include "data/dialogs/dialog_frame.h"
#include "data/save/save_data.h"
#include "framework/core/component_extentions.h"
#include "framework/core/message_database.h"
#include "home/store/store_scene_manager.h"
#include "theme/buttons.h"

namespace Chainkeep {

namespace {

/// Pale, because the disabled button darkens it.
constexpr Color GOLDS_SHORTAGE_COLOR = Color::Hex(0xff9d94);

}  // namespace

void StoreConfirmDialog::doAwake() {
  parts.frame.Back().Subscribe(*this, [this] { OnClickClose(); });
}

void StoreConfirmDialog::Show(Store::DailyItem item) {
  dailyItem = item;
  parts.dealItemObject.SetActive(item.IsDeal());
  parts.freeItemObject.SetActive(!item.IsDeal());
  item.IsDeal() ? parts.deal.Set(*item.Deal()) : parts.freeItem.Set(*item.FreeItem());
  parts.purchasedText.SetText(Tova::GetText(item.IsDeal() ? "purchased" : "obtained"));
  ShowPrice();
  parts.frame.Open();
}

void StoreConfirmDialog::ShowPrice() const {
  const int price = dailyItem->Price();
  // A free item has a price of 0, so it passes this test even with no gold. A deal at 500 with 300
  // gold in hand keeps its price on show, but the button is disabled and the text tinted.
  const bool canPay = SaveData::Data().Golds().TotalNum() >= price;
  ThemedButton& button = parts.confirmButton;
  button.GetNode().SetActive(!dailyItem->IsPurchased());
  parts.purchasedText.GetNode().SetActive(dailyItem->IsPurchased());
  button.SetInteractable(canPay);
  button.Icon().GetNode().SetActive(price != 0);
  button.SetText(price != 0 ? std::to_string(price) : "$$store_take");
  button.GetLabel().SetTint(canPay ? WHITE : GOLDS_SHORTAGE_COLOR);
}

void StoreConfirmDialog::OnClickConfirm() {
  // While it closes, its item may already be one of the next lineup.
  if (!parts.frame.IsOpen()) return;
  if (!dailyItem->Purchase()) {
    return Log::Info("デイリーアイテムの購入に失敗しました。 golds = {}, price = {}",
                     SaveData::Data().Golds().TotalNum(), dailyItem->Price());
  }
  // Purchase has set the purchased flag by now, so this second call swaps the button for the
  // purchased text.
  ShowPrice();
  if (dailyItem->IsFreeBox()) {
    // Close is called directly because OnClickClose would add its "slide" sound to the click
    // below.
    Close();
    TreasureBoxSceneManager::Instance().Show(ETreasureBox::one, ECurrency::free, 0);
    Tova::PlaySe("click");
  } else {
    ShowGain();
  }
  StoreSceneManager::Instance().Invalidate();
  Service<ICollectionHome>().RollCounters();
  onConfirmed.Emit(*dailyItem);
}

void StoreConfirmDialog::ShowGain() const {
  const Store::StoreDailyDealItemData* deal = dailyItem->Deal();
  Tova::PlaySe(deal ? "cashRegister" : "moneyIncrease");
  const Image& picture = deal ? parts.deal.tile.Portrait() : parts.freeItem.rewardImage;
  EffectManager::Instance().BirthOnCanvas(EEffect::sparkleUI3, picture.GetNode());
  if (!deal) return;
  // Purchase has already added the cards, so the face is set again to show the new record. The
  // bar's slide comes after that and is given the quantity just gained.
  parts.deal.Set(*deal);
  parts.deal.progressBar.SlideToProgressBarAnimation(SaveData::Data().FighterLevel(deal->kind),
                                                     deal->quantity);
}

void StoreConfirmDialog::OnClickClose() const {
  Tova::PlaySe("slide");
  Close();
}

void StoreConfirmDialog::Close() const { parts.frame.Close(); }

}  // namespace Chainkeep
