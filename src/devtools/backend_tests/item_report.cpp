/*
 * Logs in, then asks for the player's items and gift containers, and logs each answer with a count
 * for each id. The two requests do not wait for each other, so nothing here fixes which report
 * comes first. When there is a gift, the first one is unpacked on the backend, so a run can change
 * the inventory that it reports.
 */
#include "devtools/backend_tests/item_report.h"

#include <fmt/ranges.h>

#include "data/backend/backend_manager.h"

namespace Chainkeep {
namespace {

using Items = BackendManager::Items;

// Two items "gem_ten" and one "gold_one" give "gem_ten: 2個, gold_one: 1個".
std::string ContentList(const Items& items) {
  std::vector<std::string> entries;
  for (const auto& [info, count] : BackendItemCounter::ToNumberDictionary(items)) {
    entries.push_back(fmt::format("{}: {}個", info.id, count));
  }
  return fmt::format("{}", fmt::join(entries, ", "));
}

// Adds up items by the value in their id: two "gem_ten" and three "gem_one" make 2 * 10 + 3 * 1 =
// 23. Ids must match in full, so one with another ending adds nothing.
int CountValue(std::span<const InventoryItem> items, const std::string& currency) {
  static constexpr std::pair<const char*, int> DENOMINATIONS[] = {
      {"_one", 1}, {"_ten", 10}, {"_hundred", 100}, {"_thousand", 1000}};
  int total = 0;
  for (const auto& [suffix, value] : DENOMINATIONS) {
    total += value * static_cast<int>(std::ranges::count(items, currency + suffix, &InventoryItem::itemId));
  }
  return total;
}

void ReportItems(const Items& items) {
  Log::Info("アイテムを{}個取得した。\n内容:\n{}", items.size(), ContentList(items));
  Log::Info("ジェムが{}個あります。\nゴールドが{}個あります。", GetItemTest::CountGems(items),
            GetItemTest::CountGold(items));
}

void ReportAndOpenGift(const Items& containers) {
  Log::Info("ギフトを{}個取得した。\n内容:\n{}", containers.size(), ContentList(containers));
  // front() must not be called on an empty list.
  if (containers.empty()) return;
  const InventoryItem& gift = containers.front();
  Log::Info("{}({})を開封します。", gift.itemId, gift.itemInstanceId);
  // Several gifts can share an itemId; the instance id picks out this one.
  BackendManager::Instance().UnpackGift(gift.itemInstanceId, [](const Items& granted) {
    Log::Info("開封した内容:\n{}", ContentList(granted));
  });
}

}  // namespace

std::vector<std::pair<ItemInfo, int>> BackendItemCounter::ToNumberDictionary(
    std::span<const InventoryItem> items) {
  std::vector<std::pair<ItemInfo, int>> counts;
  for (const InventoryItem& item : items) {
    const auto known = std::ranges::find(counts, item.itemId, [](const auto& each) { return each.first.id; });
    // Both branches yield a reference into the vector, so the increment reaches the stored count.
    // A new id enters with 0 and leaves with 1, and keeps the display name of its first item.
    ++(known != counts.end() ? *known : counts.emplace_back(ItemInfo(item), 0)).second;
  }
  return counts;
}

void GetItemTest::Start() { BackendManager::Instance().LogIn(false, ItemTest); }

void GetItemTest::ItemTest() {
  BackendManager::Instance().GetItems(ReportItems);
  BackendManager::Instance().GetGiftContainers(ReportAndOpenGift);
}

int GetItemTest::CountGems(std::span<const InventoryItem> items) { return CountValue(items, "gem"); }

int GetItemTest::CountGold(std::span<const InventoryItem> items) { return CountValue(items, "gold"); }

}  // namespace Chainkeep
