#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/net/game_backend_client.h"

namespace Chainkeep {

/// A kind of item in the backend's catalog.
struct ItemInfo {
  ItemInfo(std::string displayName, std::string id)
      : displayName(std::move(displayName)), id(std::move(id)) {}
  explicit ItemInfo(const InventoryItem& item) : ItemInfo(item.displayName, item.itemId) {}

  std::string displayName, id;
};

namespace BackendItemCounter {

/// How many items there are of each id, whatever their remaining uses, in the order of first appearance.
std::vector<std::pair<ItemInfo, int>> ToNumberDictionary(std::span<const InventoryItem> items);

}  // namespace BackendItemCounter

/// Logs in, reports the player's inventory to the log, and opens the first gift in it.
class GetItemTest final : public Component {
 public:
  static void ItemTest();
  static int CountGems(std::span<const InventoryItem> items);
  static int CountGold(std::span<const InventoryItem> items);

 private:
  void Start() override;
};

}  // namespace Chainkeep
