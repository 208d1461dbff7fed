/*
 * Puts data on the store's items and starts the purchases of gold and boxes. The SetData methods
 * fill an item's face and slot from the data they are given, and StoreSlot turns the result into
 * an enabled, greyed or purchased look. Gold is paid for and granted here, while a box hands its
 * price to its own screen.
 */
#include "home/store/store_items.h"

#include "battle/view/effects/effect_manager.h"
#include "collection/boxes/treasure_box_database.h"
#include "collection/boxes/treasure_box_scene_manager.h"
#include "collection/collection_home.h"
#include "data/save/save_data.h"
#include "framework/core/component_extentions.h"
#include "framework/core/message_database.h"
#include "home/store/store_scene_manager.h"
#include "services/economy/diamond_manager.h"
#include "theme/buttons.h"

namespace Chainkeep {

void StoreSlot::SetAvailable(bool isAvailable) const {
  button.SetInteractable(isAvailable);
  invalidImage.SetActive(!isAvailable);
}

void StoreSlot::SetPurchased(bool isPurchased) const {
  // Passing false undoes all of it: the button works again and the price returns, as a new lineup
  // needs.
  SetAvailable(!isPurchased);
  priceObject.SetActive(!isPurchased);
  purchasedObject.SetActive(isPurchased);
}

void StoreDailyDealItem::SetData(const Store::StoreDailyDealItemData& deal) const {
  GetNode().SetActive(deal.quantity > 0);
  // The hidden slot keeps its old contents, since an empty deal has nothing to look up or show.
  if (deal.quantity <= 0) return;
  face.Set(deal);
  slot.priceText.SetText(std::to_string(deal.Price()));
  slot.SetPurchased(deal.isPurchased);
}

void StoreDailyFreeItem::SetData(const Store::StoreDailyFreeItemData& item) const {
  face.Set(item);
  slot.SetPurchased(item.isPurchased);
}

void StoreGoods::Set(const std::string& sprite, std::string name, int price, bool isAvailable) const {
  image.SetSprite(sprite);
  nameText.SetText(std::move(name));
  slot.priceText.SetText(std::to_string(price));
  slot.SetAvailable(isAvailable);
}

void StoreGoldItem::SetData(const StoreGoldData& newPack) {
  pack = newPack;
  goods.Set(pack.sprite, std::to_string(pack.numGolds) + Tova::GetText("currency_gold"), pack.priceDiamonds,
            Store::CanBuy(pack));
}

void StoreGoldItem::Purchase() {
  Log::Info("Purchase");
  // The split depends on the free diamonds held before the payment, so it is worked out first and
  // copied into the callback, which then grants exactly these shares.
  const Store::GoldShares gold = Store::SplitGold(pack, SaveData::Data().Diamonds().FreeNum());
  DiamondManager::Instance().ConsumeAsync(
      pack.priceDiamonds, [gold, picture = Handle(goods.image.GetNode())] {
        Tova::PlaySe("cashRegister");
        SaveData::Data().Golds().AddPaid(gold.paid);
        SaveData::Data().Golds().AddFree(gold.free);
        Service<ICollectionHome>().RollCounters();
        StoreSceneManager::Instance().Invalidate();
        EffectManager::Instance().BirthOnCanvas(EEffect::sparkleUI3, *picture);
      });
}

void StoreTrapItem::SetData(ETreasureBox newKind) {
  kind = newKind;
  const TreasureBoxData& box = TreasureBoxDatabase::Instance().Get(kind);
  // Free and paid diamonds count together. The balance is compared only here, so the slot keeps
  // its look until SetData is called again.
  goods.Set(box.iconSprite, box.Name(), box.price, SaveData::Data().Diamonds().TotalNum() >= box.price);
}

void StoreTrapItem::Purchase() const {
  const int price = TreasureBoxDatabase::Instance().Get(kind).price;
  TreasureBoxSceneManager::Instance().Show(kind, ECurrency::diamonds, price);
}

}  // namespace Chainkeep
