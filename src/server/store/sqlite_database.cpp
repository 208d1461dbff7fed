#include <map>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "server/store/engines.h"

namespace Chainkeep::Server {
namespace {

/// How long to wait for another process, such as an operator's command, to finish its write.
constexpr int BUSY_WAIT_MS = 5000;

void Check(sqlite3* connection, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
  throw DatabaseError(sqlite3_errmsg(connection),
                      damaged ? DatabaseError::EKind::damaged : DatabaseError::EKind::failed);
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

class Cursor final : public Database::ICursor {
 public:
  explicit Cursor(sqlite3_stmt* statement) : statement(statement, Rewind) {}

  bool Next() override {
    const int result = sqlite3_step(statement.get());
    Check(sqlite3_db_handle(statement.get()), result);
    return result == SQLITE_ROW;
  }

  std::int64_t Integer(int column) const override { return sqlite3_column_int64(statement.get(), column); }

  std::string Text(int column) const override {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
  }

 private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

/// Statements are prepared once and kept.
class SqliteDatabase final : public Database {
 public:
  explicit SqliteDatabase(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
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

  EEngine Engine() const override { return EEngine::sqlite; }

  Rows Query(std::string_view sql, const Parameters& parameters) override {
    sqlite3_stmt* const statement = Prepare(sql);
    auto cursor = std::make_unique<Cursor>(statement);
    for (int index = 1; const Parameter& parameter : parameters) {
      Check(connection.get(),
            std::visit([&](auto value) { return Bind(statement, index++, value); }, parameter));
    }
    return Rows(std::move(cursor));
  }

  int Run(std::string_view sql, const Parameters& parameters) override {
    Query(sql, parameters).Next();
    return sqlite3_changes(connection.get());
  }

  void RunScript(const char* sql) override {
    Check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
  }

  void BackUp(const std::filesystem::path& file) override {
    CreatePrivately(file);
    Run("VACUUM INTO ?", {file.native()});
  }

  std::int64_t SchemaVersion() override { return Integer("PRAGMA user_version").value(); }

  // A transaction is the one writer until it ends.
  void Hold(std::string_view) override {}

  void SetSchemaVersion(std::int64_t version) override {
    RunScript(("PRAGMA user_version = " + std::to_string(version)).c_str());
  }

 protected:
  bool InTransaction() override { return !sqlite3_get_autocommit(connection.get()); }

  // IMMEDIATE, because a read that turns into a write cannot wait for another process's write: it just
  // fails. The write lock also keeps two processes from migrating at once.
  void Begin() override { Run("BEGIN IMMEDIATE", {}); }

  void Commit() override { Run("COMMIT", {}); }

  // This fails only if SQLite has rolled back by itself, for a DatabaseError that is now on its way up.
  void RollBack(bool nested) noexcept override {
    sqlite3_exec(connection.get(), nested ? "ROLLBACK TO step; RELEASE step" : "ROLLBACK", nullptr, nullptr,
                 nullptr);
  }

  void LockSchema(bool) override {}

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  sqlite3_stmt* Prepare(std::string_view sql) {
    if (const auto known = statements.find(sql); known != statements.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    Check(connection.get(), sqlite3_prepare_v3(connection.get(), sql.data(), static_cast<int>(sql.size()),
                                               SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    statements.emplace(sql, Statement(statement, sqlite3_finalize));
    return statement;
  }

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
  std::map<std::string, Statement, std::less<>> statements;
};

}  // namespace

std::unique_ptr<Database> OpenSqlite(const std::filesystem::path& file) {
  return std::make_unique<SqliteDatabase>(file);
}

}  // namespace Chainkeep::Server
