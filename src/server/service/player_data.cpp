/*
 * Keeps players' keyed values and integer statistics, and builds leaderboards from the latter.
 * Both writers store first and check the quota afterwards, so a refusal depends on the surrounding
 * transaction to take the rows back. Readers get all of their own values but only the public ones
 * of another player.
 */
#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "server/service/operations.h"

namespace Chainkeep::Server {
namespace {

constexpr int MAX_KEYS = 32;
constexpr int MAX_STATISTICS = 32;
// For all of a player's values together; a single private value may use it up.
constexpr std::size_t MAX_BYTES_PER_PLAYER = 8 << 20;
/// Other players download these, many at a time.
constexpr std::size_t MAX_PUBLIC_VALUE_BYTES = 1 << 20;

Refusal OverQuota() { return {EStatus::conflict, "overQuota", "The player's storage is full"}; }

}  // namespace

Json SetPlayerData(const Call& call) {
  const bool isPublic = call.body.Has("public") && call.body["public"].Flag();
  for (const auto& [key, value] : call.body["values"].Members(MAX_KEYS)) {
    const std::string& text = value.Text(0, isPublic ? MAX_PUBLIC_VALUE_BYTES : MAX_BYTES_PER_PLAYER);
    // An overwrite replaces the visibility too: saving a public key again without the flag makes
    // it private.
    call.db.Run(
        "INSERT INTO player_data VALUES (?, ?, ?, ?, ?) ON CONFLICT (account, key) DO UPDATE"
        " SET public = excluded.public, size = excluded.size, value = excluded.value",
        {call.account, key, isPublic, std::ssize(text), text});
  }
  // Counting after the writes means that a replaced value counts once, at its new size. A player
  // with 32 keys can rewrite them all, while a 33rd is refused.
  if (call.db.Integer("SELECT count(*) > ? OR sum(size) > ? FROM player_data WHERE account = ?",
                      {MAX_KEYS, std::int64_t{MAX_BYTES_PER_PLAYER}, call.account}) == 1) {
    throw OverQuota();
  }
  return Json::object();
}

Json GetPlayerData(const Call& call) {
  const std::string& owner = call.body.Has("playerId") ? call.body["playerId"].Name() : call.account;
  std::set<std::string> keys;
  if (call.body.Has("keys")) {
    for (const Wire::Value& key : call.body["keys"].Items(MAX_KEYS)) keys.insert(key.Name());
  }
  // No keys, or an empty list, asks for every key of the owner. The set also drops duplicates from
  // the request.
  if (keys.empty()) {
    for (auto row = call.db.Query("SELECT key FROM player_data WHERE account = ?", {owner}); row.Next();) {
      keys.insert(row.Text(0));
    }
  }
  Json values = Json::object();
  for (const std::string& key : keys) {
    // Another player's private value is left out just as a missing one is, so the answer doesn't
    // tell the two apart.
    auto value = call.db.Text(
        "SELECT value FROM player_data WHERE account = ? AND key = ? AND (public = 1 OR account = ?)",
        {owner, key, call.account});
    if (value) values[key] = *std::move(value);
  }
  return {{"values", std::move(values)}};
}

Json SetStatistic(const Call& call) {
  call.db.Run(
      "INSERT INTO statistics VALUES (?, ?, ?) ON CONFLICT (account, name) DO UPDATE SET value = "
      "excluded.value",
      {call.account, call.body["name"].Name(), call.body["value"].Int()});
  if (call.db.Integer("SELECT count(*) FROM statistics WHERE account = ?", {call.account}) > MAX_STATISTICS) {
    throw OverQuota();
  }
  return Json::object();
}

Json GetLeaderboard(const Call& call) {
  const std::string& name = call.body["name"].Name();
  const int limit = call.body["limit"].Int(1, MAX_RESULTS);
  // A player who is not on the board sees the place where a value of 0 would stand.
  const std::int64_t own =
      call.db.Integer("SELECT value FROM statistics WHERE account = ? AND name = ?", {call.account, name})
          .value_or(0);
  // Ahead of the caller are higher values, and equal values with a smaller account id. This has to
  // match the ORDER BY of the listing below, or the window would miss the caller's place.
  auto counts = call.db.Query(
      "SELECT count(*), count(*) FILTER (WHERE value > ?1 OR (value = ?1 AND account < ?2)) FROM statistics"
      " WHERE name = ?3",
      {own, call.account, name});
  counts.Next();
  const std::int64_t total = counts.Integer(0);
  const std::int64_t ahead = counts.Integer(1);
  // Counted from 0, with the caller near the middle and the window kept on the board. For a limit
  // of 10 and a total of 100, 50 ahead starts at 45, 98 ahead at 90 rather than 93, and 2 ahead at
  // 0 rather than -3. A board shorter than the limit starts at 0.
  std::int64_t position = std::max<std::int64_t>(0, std::min(ahead - limit / 2, total - limit));

  Json entries = Json::array();
  for (auto row = call.db.Query("SELECT account, value FROM statistics WHERE name = ? ORDER BY value DESC, "
                                "account LIMIT ? OFFSET ?",
                                {name, limit, position});
       row.Next();) {
    entries.push_back({{"playerId", row.Text(0)}, {"value", row.Integer(1)}, {"position", position++}});
  }
  return {{"entries", std::move(entries)}};
}

}  // namespace Chainkeep::Server
