#include "server/store/database.h"

#include <fmt/format.h>

#include "server/store/engines.h"

namespace Chainkeep::Server {

std::unique_ptr<Database> Database::Open(const std::string& location) {
  if (IsConnectionString(location)) return OpenPostgresql(location);
  return OpenSqlite(location);
}

bool Database::IsConnectionString(std::string_view location) {
  if (location.starts_with("postgresql://") || location.starts_with("postgres://")) return true;
  // KEY=VALUE: a word, then '='.
  const std::size_t equals = location.find('=');
  return equals != std::string_view::npos && equals > 0 &&
         location.substr(0, equals).find_first_not_of("abcdefghijklmnopqrstuvwxyz_ ") ==
             std::string_view::npos;
}

std::optional<std::int64_t> Database::Integer(std::string_view sql, const Parameters& parameters) {
  Rows rows = Query(sql, parameters);
  return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
}

std::optional<std::string> Database::Text(std::string_view sql, const Parameters& parameters) {
  Rows rows = Query(sql, parameters);
  return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

// SQLite ranks every text above every integer, hence the test of the type. PostgreSQL keeps such a column as
// jsonb, whose numbers compare as numbers and texts as texts.
std::string Database::ScalarTest(std::string_view column, std::string_view comparison, int parameter,
                                 const Parameter& value) const {
  if (Engine() == EEngine::sqlite) {
    return fmt::format("{0} {1} ?{2} AND typeof({0}) = typeof(?{2})", column, comparison, parameter);
  }
  const std::string stored = ScalarValue(parameter, value);
  return fmt::format("{0} {1} {2} AND jsonb_typeof({0}) = jsonb_typeof({2})", column, comparison, stored);
}

std::string Database::ScalarValue(int parameter, const Parameter& value) const {
  if (Engine() == EEngine::sqlite) return fmt::format("?{}", parameter);
  return fmt::format("to_jsonb(CAST(?{} AS {}))", parameter,
                     std::holds_alternative<std::int64_t>(value) ? "bigint" : "text");
}

// The outermost transaction is the engine's to begin, in the kind that it needs, and to commit.
Database::Transaction::Transaction(Database& db) : db(db), nested(db.InTransaction()) {
  if (nested) {
    db.Run("SAVEPOINT step");
  } else {
    db.Begin();
  }
}

Database::Transaction::~Transaction() {
  if (!committed) db.RollBack(nested);
}

void Database::Transaction::Commit() {
  if (nested) {
    db.Run("RELEASE step");
  } else {
    db.Commit();
  }
  committed = true;
}

}  // namespace Chainkeep::Server
