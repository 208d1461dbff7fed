/*
 * Answers what is the same for every player: the time, title data, news and the addresses of
 * content. The operations take a Call and return Json, while the helpers that take a Database read
 * or write single rows.
 */
#include <nlohmann/json.hpp>

#include "server/service/operations.h"

namespace Chainkeep::Server {
namespace {

Refusal UnknownContent() { return {EStatus::notFound, "unknownContent", "There is no such content"}; }

}  // namespace

std::optional<std::string> FindTitleData(Database& db, std::string_view key) {
  return db.Text("SELECT value FROM title_data WHERE key = ?", {key});
}

// A second value for a key replaces the first in its row. The INSERT names no columns, so it
// relies on their order in the table.
void StoreTitleData(Database& db, std::string_view key, std::string_view value) {
  db.Run("INSERT INTO title_data VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
         {key, value});
}

std::string ReadContent(Database& db, std::string_view key) {
  auto bytes = db.Text("SELECT bytes FROM content WHERE key = ?", {key});
  if (!bytes) throw UnknownContent();
  return *std::move(bytes);
}

Json GetTime(const Call& call) { return {{"time", call.service.Now().time_since_epoch().count()}}; }

Json GetTitleData(const Call& call) {
  Json values = Json::object();
  for (const Wire::Value& key : call.body["keys"].Items(MAX_RESULTS)) {
    // A key without a value is left out: asking for "a" and "b" when only "a" is stored returns
    // "a" alone.
    if (const auto value = FindTitleData(call.db, key.Name())) values[key.Name()] = *value;
  }
  return {{"values", std::move(values)}};
}

Json GetTitleNews(const Call& call) {
  Json news = Json::array();
  // Among news of the same time, the row inserted last comes first.
  for (auto row = call.db.Query(
           "SELECT id, title, body, time FROM news ORDER BY time DESC, rowid DESC LIMIT ?", {MAX_RESULTS});
       row.Next();) {
    news.push_back(
        {{"newsId", row.Text(0)}, {"title", row.Text(1)}, {"body", row.Text(2)}, {"time", row.Integer(3)}});
  }
  return {{"news", std::move(news)}};
}

Json GetContentUrl(const Call& call) {
  const std::string& key = call.body["key"].Name();
  // Tests that the row exists without loading its bytes.
  if (!call.db.Integer("SELECT 1 FROM content WHERE key = ?", {key})) throw UnknownContent();
  return {{"url", std::string(CONTENT_PATH) + key}};
}

}  // namespace Chainkeep::Server
