#pragma once

#include "data/parameters/progress_parameters.h"
#include "home/store/store_faces.h"
#include "platform/core/node.h"

// What stands on the store's shelves.
namespace Chainkeep {

class Button;

/// The frame of every item: a button with a price, which is greyed out when it cannot be had.
struct StoreSlot {
  void SetAvailable(bool isAvailable) const;
  /// For the daily items, which show a mark in place of the price once they are gone.
  void SetPurchased(bool isPurchased) const;

  Button& button;
  Label& priceText;
  Node &priceObject, &purchasedObject, &invalidImage;
};

class StoreDailyDealItem final : public Component {
 public:
  StoreDailyDealItem(StoreSlot slot, DealFace face) : slot(slot), face(face) {}

  /// An empty slot of the lineup hides it.
  void SetData(const Store::StoreDailyDealItemData& deal) const;

 private:
  StoreSlot slot;
  DealFace face;
};

class StoreDailyFreeItem final : public Component {
 public:
  StoreDailyFreeItem(StoreSlot slot, FreeItemFace face) : slot(slot), face(face) {}

  void SetData(const Store::StoreDailyFreeItemData& item) const;

 private:
  StoreSlot slot;
  FreeItemFace face;
};

/// An item that is always there, for diamonds.
struct StoreGoods {
  void Set(const std::string& sprite, std::string name, int price, bool isAvailable) const;

  StoreSlot slot;
  Image& image;
  Label& nameText;
};

/// A pack of gold, which a tap buys.
class StoreGoldItem final : public Component {
 public:
  explicit StoreGoldItem(StoreGoods goods) : goods(goods) {}

  void SetData(const StoreGoldData& newPack);
  void Purchase();

 private:
  StoreGoods goods;
  StoreGoldData pack;
};

/// A card box. A tap leads to the box's own screen, which takes the price.
class StoreTrapItem final : public Component {
 public:
  explicit StoreTrapItem(StoreGoods goods) : goods(goods) {}

  void SetData(ETreasureBox newKind);
  void Purchase() const;

 private:
  StoreGoods goods;
  ETreasureBox kind = ETreasureBox::silver;
};

}  // namespace Chainkeep
