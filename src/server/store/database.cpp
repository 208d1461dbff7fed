#include "server/store/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace Chainkeep::Server {
namespace {

/// How long to wait for another process, such as an operator's command, to finish its write.
constexpr int BUSY_WAIT_MS = 5000;

void Check(sqlite3* connection, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  throw DatabaseError(sqlite3_errmsg(connection), result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
}

/// Players' private data is in the file. SQLite reports any failure when it opens it.
void CreatePrivately(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor >= 0) close(descriptor);
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
  return sqlite3_bind_int64(statement, index, number);
}

// SQLite would take the null pointer of an empty view for NULL.
int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, Database::Blob blob) {
  return sqlite3_bind_blob64(statement, index, blob.bytes.empty() ? "" : blob.bytes.data(), blob.bytes.size(),
                             SQLITE_TRANSIENT);
}

int Rewind(sqlite3_stmt* statement) {
  sqlite3_reset(statement);
  return sqlite3_clear_bindings(statement);
}

}  // namespace

Database::Rows::Rows(sqlite3_stmt* statement) : statement(statement, Rewind) {}

bool Database::Rows::Next() {
  const int result = sqlite3_step(statement.get());
  Check(sqlite3_db_handle(statement.get()), result);
  return result == SQLITE_ROW;
}

std::int64_t Database::Rows::Integer(int column) const {
  return sqlite3_column_int64(statement.get(), column);
}

std::string Database::Rows::Text(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

// IMMEDIATE, because a read that turns into a write cannot wait for another process's write: it just fails.
Database::Transaction::Transaction(Database& db)
    : db(db), nested(!sqlite3_get_autocommit(db.connection.get())) {
  db.Run(nested ? "SAVEPOINT step" : "BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
  if (committed) return;
  // This fails only if SQLite has rolled back by itself, for a DatabaseError that is now on its way up.
  sqlite3_exec(db.connection.get(), nested ? "ROLLBACK TO step; RELEASE step" : "ROLLBACK", nullptr, nullptr,
               nullptr);
}

void Database::Transaction::Commit() {
  db.Run(nested ? "RELEASE step" : "COMMIT");
  committed = true;
}

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
  if (!file.empty()) CreatePrivately(file);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &opened,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  connection.reset(opened);
  Check(opened, result);
  sqlite3_busy_timeout(opened, BUSY_WAIT_MS);
  RunScript(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
      "PRAGMA temp_store = MEMORY");
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
  if (const auto known = statements.find(sql); known != statements.end()) return known->second.get();
  sqlite3_stmt* statement = nullptr;
  Check(connection.get(), sqlite3_prepare_v3(connection.get(), sql.data(), static_cast<int>(sql.size()),
                                             SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
  statements.emplace(sql, Statement(statement, sqlite3_finalize));
  return statement;
}

Database::Rows Database::Query(std::string_view sql, const Parameters& parameters) {
  sqlite3_stmt* const statement = Prepare(sql);
  Rows rows(statement);
  for (int index = 1; const Parameter& parameter : parameters) {
    Check(connection.get(),
          std::visit([&](auto value) { return Bind(statement, index++, value); }, parameter));
  }
  return rows;
}

int Database::Run(std::string_view sql, const Parameters& parameters) {
  Query(sql, parameters).Next();
  return sqlite3_changes(connection.get());
}

std::optional<std::int64_t> Database::Integer(std::string_view sql, const Parameters& parameters) {
  Rows rows = Query(sql, parameters);
  return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
}

std::optional<std::string> Database::Text(std::string_view sql, const Parameters& parameters) {
  Rows rows = Query(sql, parameters);
  return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

void Database::RunScript(const char* sql) {
  Check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::BackUp(const std::filesystem::path& file) {
  CreatePrivately(file);
  Run("VACUUM INTO ?", {file.native()});
}

}  // namespace Chainkeep::Server
