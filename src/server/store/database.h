#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Chainkeep::Server {

struct DatabaseError : std::runtime_error {
  explicit DatabaseError(const std::string& what, bool damaged = false)
      : std::runtime_error(what), damaged(damaged) {}

  bool damaged;  ///< The file is no sound database, as against full, locked or unreadable.
};

/// One SQLite connection, for one thread at a time. A commit is on the disk when it returns. Statements are
/// prepared once and kept; values reach them only as parameters. Failures throw DatabaseError.
class Database {
 public:
  struct Blob {
    std::string_view bytes;
  };
  using Parameter = std::variant<std::int64_t, std::string_view, Blob>;
  using Parameters = std::vector<Parameter>;

  /// A running statement: `for (auto row = db.Query(...); row.Next();)`.
  class Rows {
   public:
    explicit Rows(sqlite3_stmt* statement);

    bool Next();
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

   private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
  };

  /// Undoes everything since its creation unless it is committed. Transactions nest.
  class Transaction {
   public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

   private:
    Database& db;
    bool nested;
    bool committed = false;
  };

  /// Creates the file, readable by its owner only, if need be. An empty path gives a database in memory.
  explicit Database(const std::filesystem::path& file);

  Rows Query(std::string_view sql, const Parameters& parameters = {});
  /// Returns the number of rows changed.
  int Run(std::string_view sql, const Parameters& parameters = {});
  /// The first column of the first row, if there is one.
  std::optional<std::int64_t> Integer(std::string_view sql, const Parameters& parameters = {});
  std::optional<std::string> Text(std::string_view sql, const Parameters& parameters = {});
  void RunScript(const char* sql);

  /// Writes a consistent copy to a new file, while other connections go on working.
  void BackUp(const std::filesystem::path& file);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  sqlite3_stmt* Prepare(std::string_view sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
  std::map<std::string, Statement, std::less<>> statements;
};

}  // namespace Chainkeep::Server
