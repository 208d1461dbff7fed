/*
 * Changes the database on behalf of whoever runs the backend. Input is checked by Require, which
 * throws std::invalid_argument with the offending id in front of the complaint. Changes made of
 * several statements open a transaction first and commit it last, so a throw in between leaves the
 * tables as they were. Seed uses the same methods to fill a new database.
 */
#include "server/operator/operator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/service/operations.h"

namespace Chainkeep::Server {
namespace {

// None of the eight bytes is zero, so the view made from the literal covers them all.
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
// 4,194,304 bytes. The complaint in PostNotice spells this limit out, so change both together.
constexpr std::size_t MAX_PICTURE_BYTES = 4 << 20;

// Require(false, "x", "is not a notice") throws the text: "x" is not a notice.
void Require(bool holds, std::string_view subject, std::string_view complaint) {
  if (!holds) throw std::invalid_argument(fmt::format("\"{}\" {}", subject, complaint));
}

void RequireName(std::string_view name) {
  Require(Wire::IsName(name), name, "must be 1 to 64 letters, digits, '_', '-' or '.'");
}

}  // namespace

void Operator::SetTitleData(std::string_view key, std::string_view value) {
  RequireName(key);
  StoreTitleData(db, key, value);
}

void Operator::PostNotice(const Notice& notice) {
  RequireName(notice.id);
  Require(notice.golds >= 0 && notice.diamonds >= 0, notice.id, "has a negative gift");
  const bool hasPicture = !notice.picture.empty();
  Require(!hasPicture ||
              (notice.picture.starts_with(PNG_SIGNATURE) && notice.picture.size() <= MAX_PICTURE_BYTES),
          notice.id, "needs a PNG file of at most 4 MiB for its picture");
  // The title has a column of its own. The image is named by the notice's id, which is also the
  // key of its row in content.
  const Json body = {{"body", notice.body},
                     {"image", hasPicture ? notice.id : ""},
                     {"golds", notice.golds},
                     {"diamonds", notice.diamonds}};

  Database::Transaction transaction(db);
  // A conflict updates title and body only, so the time in ?4 counts just for a new id.
  db.Run("INSERT INTO news VALUES (?1, ?2, ?3, ?4) ON CONFLICT (id) DO UPDATE SET title = ?2, body = ?3",
         {notice.id, notice.title, Wire::Dump(body), service.Now().time_since_epoch().count()});
  // Runs without a picture too, so posting a notice again without one drops the old picture.
  db.Run("DELETE FROM content WHERE key = ?", {notice.id});
  if (hasPicture) db.Run("INSERT INTO content VALUES (?, ?)", {notice.id, Database::Blob{notice.picture}});
  transaction.Commit();
}

void Operator::RemoveNotice(std::string_view id) {
  Database::Transaction transaction(db);
  Require(db.Run("DELETE FROM news WHERE id = ?", {id}) > 0, id, "is not a notice");
  db.Run("DELETE FROM content WHERE key = ?", {id});
  transaction.Commit();
}

void Operator::DefineItem(std::string_view id, std::string_view displayName,
                          std::span<const std::string> contents) {
  RequireName(id);
  Database::Transaction transaction(db);
  db.Run("INSERT INTO catalog VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET display_name = ?2",
         {id, displayName});
  // The old contents are replaced, not added to; with empty contents a container becomes a plain
  // item.
  db.Run("DELETE FROM container_contents WHERE container = ?", {id});
  for (const std::string& item : contents) {
    // If the third id is unknown, the new name and the first two rows are undone as well.
    RequireItem(item);
    db.Run("INSERT INTO container_contents VALUES (?, ?)", {id, item});
  }
  transaction.Commit();
}

std::string Operator::GrantItem(std::string_view playerId, std::string_view itemId, int uses) {
  Require(uses > 0, itemId, "needs at least one use");
  Database::Transaction transaction(db);
  // The same hold that a player's own changes take, so a grant and a request of that player take
  // turns.
  db.Hold(playerId);
  Require(db.Integer("SELECT 1 FROM accounts WHERE id = ?", {playerId}).has_value(), playerId,
          "is not a player");
  RequireItem(itemId);
  std::string instance = AddToInventory(service, playerId, itemId, uses);
  transaction.Commit();
  return instance;
}

std::string Operator::Describe() {
  std::string text;
  // The fourth column is only a sort rank: title data, then news, then items, each sorted by key
  // or id.
  for (auto row = db.Query(
           "SELECT 'title', key, value, 1 FROM title_data UNION ALL SELECT 'news', id, title, 2 FROM news"
           " UNION ALL SELECT 'item', id, display_name, 3 FROM catalog ORDER BY 4, 2");
       row.Next();) {
    text += fmt::format("{}\t{}\t{}\n", row.Text(0), row.Text(1), row.Text(2));
  }
  return text;
}

void Operator::RequireItem(std::string_view id) {
  Require(db.Integer("SELECT 1 FROM catalog WHERE id = ?", {id}).has_value(), id, "is not in the catalog");
}

}  // namespace Chainkeep::Server
