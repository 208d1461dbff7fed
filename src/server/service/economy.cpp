/*
 * Changes a player's currency balances and inventory. Both currency operations share one signed
 * routine, and consuming an item and unlocking a container both go through Spend, which takes uses
 * from an instance that the caller owns. Unlocking looks up the contents by the spent item's
 * catalog id, adds each through AddToInventory and reads as many of the newest rows back for its
 * answer. Some refusals come after writes, so the operations rely on the transaction around them
 * being undone.
 */
#include <nlohmann/json.hpp>

#include "server/service/operations.h"

namespace Chainkeep::Server {
namespace {

// Also the limit of ListInventory, so a full inventory still fits in one answer.
constexpr int MAX_INVENTORY_ITEMS = 1000;

/// Subtracting nothing is allowed: it reads the balance.
Json ChangeBalance(const Call& call, std::int64_t sign) {
  const std::string& currency = call.body["currency"].Name();
  const std::int64_t change = sign * call.body["amount"].Int(sign > 0 ? 1 : 0);
  if (!call.db.Integer("SELECT 1 FROM currencies WHERE id = ?", {currency})) {
    throw Refusal(EStatus::notFound, "unknownCurrency", "There is no such currency");
  }
  // A missing row counts as 0: a first credit of 50 stores 50, and a first debit of 50 is refused.
  const auto held = call.db.Integer("SELECT amount FROM balances WHERE account = ? AND currency = ?",
                                    {call.account, currency});
  // Summed in 64 bits, so that the range checks see the true result: 2147483647 + 1 gives
  // 2147483648 and is refused instead of wrapping.
  const std::int64_t balance = held.value_or(0) + change;
  if (balance < 0) throw Refusal(EStatus::conflict, "insufficientFunds", "The balance is too low");
  if (balance > INT32_MAX)
    throw Refusal(EStatus::conflict, "balanceOverflow", "The balance would be too high");
  call.db.Run(
      "INSERT INTO balances VALUES (?, ?, ?) ON CONFLICT (account, currency) DO UPDATE SET amount = "
      "excluded.amount",
      {call.account, currency, balance});
  return {{"balance", balance}};
}

/// The caller's newest `count` items, oldest first.
Json NewestItems(const Call& call, int count) {
  Json items = Json::array();
  // The inner query sorts downwards so that LIMIT keeps the newest, and the outer one turns them
  // round. Of serials 1 to 5 with a count of 2, the inner yields 5, 4 and the answer lists 4, 5.
  for (auto row = call.db.Query(
           "SELECT * FROM (SELECT inventory.id, item, display_name, uses, inventory.rowid AS serial"
           " FROM inventory JOIN catalog ON catalog.id = item WHERE account = ? ORDER BY serial DESC LIMIT ?)"
           " AS newest ORDER BY serial",
           {call.account, count});
       row.Next();) {
    items.push_back({{"itemInstanceId", row.Text(0)},
                     {"itemId", row.Text(1)},
                     {"displayName", row.Text(2)},
                     {"remainingUses", row.Integer(3)}});
  }
  return {{"items", std::move(items)}};
}

/// Takes uses from the instance that the call names, and returns its catalog id.
std::string Spend(const Call& call, int uses) {
  const std::string& instance = call.body["itemInstanceId"].Name();
  // The statements below go by the instance id alone, so this is where ownership is settled.
  auto item =
      call.db.Text("SELECT item FROM inventory WHERE id = ? AND account = ?", {instance, call.account});
  if (!item) throw Refusal(EStatus::notFound, "unknownItem", "The player has no such item");
  // Testing the uses within the update keeps them from going below 0. Taking 2 of 3 leaves 1;
  // taking 2 again changes no row and is refused.
  if (call.db.Run("UPDATE inventory SET uses = uses - ?1 WHERE id = ?2 AND uses >= ?1", {uses, instance}) ==
      0) {
    throw Refusal(EStatus::conflict, "tooFewUses", "The item has too few uses left");
  }
  call.db.Run("DELETE FROM inventory WHERE id = ? AND uses = 0", {instance});
  return *std::move(item);
}

}  // namespace

std::string AddToInventory(BackendService& service, std::string_view account, std::string_view item,
                           int uses) {
  Database& db = service.Db();
  // Checked before the insert: a player with 999 items gets one more, and one with 1000 is
  // refused.
  if (db.Integer("SELECT count(*) FROM inventory WHERE account = ?", {account}) >= MAX_INVENTORY_ITEMS) {
    throw Refusal(EStatus::conflict, "overQuota", "The player's inventory is full");
  }
  std::string instance = service.NewId("SELECT 1 FROM inventory WHERE id = ?");
  db.Run("INSERT INTO inventory VALUES (?, ?, ?, ?)", {instance, account, item, uses});
  return instance;
}

Json AddCurrency(const Call& call) {
  if (!call.service.IsDeveloper()) {
    throw Refusal(EStatus::forbidden, "developerOnly", "Only a developer's server adds currency");
  }
  return ChangeBalance(call, +1);
}

Json SubtractCurrency(const Call& call) { return ChangeBalance(call, -1); }

Json ListInventory(const Call& call) { return NewestItems(call, MAX_INVENTORY_ITEMS); }

Json ConsumeItem(const Call& call) {
  Spend(call, call.body["count"].Int(1));
  return Json::object();
}

Json UnlockContainer(const Call& call) {
  int granted = 0;
  // Spend runs once, as the loop starts. A container on its last use is deleted before anything is
  // added, so a player with 1000 items can still unlock one that holds a single item.
  for (auto row = call.db.Query("SELECT item FROM container_contents WHERE container = ? ORDER BY rowid",
                                {Spend(call, 1)});
       row.Next(); ++granted) {
    AddToInventory(call.service, call.account, row.Text(0), 1);
  }
  // The use is already spent here; the throw gives it back.
  if (granted == 0) throw Refusal(EStatus::conflict, "notAContainer", "The item is not a container");
  return NewestItems(call, granted);
}

}  // namespace Chainkeep::Server
