#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Chainkeep::Server {

struct DatabaseError : std::runtime_error {
  enum class EKind {
    failed,    ///< Full, locked, unreadable, or a statement that the database refused.
    damaged,   ///< The file is no sound database.
    conflict,  ///< Another connection's transaction got in the way; the same work may succeed when repeated.
    lost,      ///< The connection to the database server is broken; a new one may work.
  };

  explicit DatabaseError(const std::string& what, EKind kind = EKind::failed)
      : std::runtime_error(what), kind(kind) {}

  EKind kind;
};

/// One connection to the store, for one thread at a time: an SQLite file, or a PostgreSQL database. A commit
/// is durable when it returns. A transaction sees what others committed before each of its statements, and
/// what they cannot change while it holds a key (Hold) or rows it has written; a unique key that another
/// transaction took first, or a deadlock, fails it with EKind::conflict. Values reach statements only as
/// parameters, written `?` or `?N` in the SQL; the statements that the engines share are written in the SQL
/// that both speak. Failures throw DatabaseError.
class Database {
 public:
  struct Blob {
    std::string_view bytes;
  };
  using Parameter = std::variant<std::int64_t, std::string_view, Blob>;
  using Parameters = std::vector<Parameter>;
  enum class EEngine { sqlite, postgresql };

  /// The engine's side of Rows. A NULL reads as 0 or as an empty text.
  class ICursor {
   public:
    virtual ~ICursor() = default;
    virtual bool Next() = 0;
    virtual std::int64_t Integer(int column) const = 0;
    virtual std::string Text(int column) const = 0;
  };

  /// A running statement: `for (auto row = db.Query(...); row.Next();)`.
  class Rows {
   public:
    explicit Rows(std::unique_ptr<ICursor> cursor) : cursor(std::move(cursor)) {}

    bool Next() { return cursor->Next(); }
    std::int64_t Integer(int column) const { return cursor->Integer(column); }
    std::string Text(int column) const { return cursor->Text(column); }

   private:
    std::unique_ptr<ICursor> cursor;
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

  /// A PostgreSQL connection string (`postgresql://USER@HOST/NAME`, or `KEY=VALUE ...`), which must hold no
  /// password, or else the path of an SQLite file, which is created readable by its owner only if need be.
  /// An empty path gives an SQLite database in memory.
  static std::unique_ptr<Database> Open(const std::string& location);
  static bool IsConnectionString(std::string_view location);

  virtual ~Database() = default;

  virtual EEngine Engine() const = 0;
  virtual Rows Query(std::string_view sql, const Parameters& parameters = {}) = 0;
  /// Returns the number of rows changed.
  virtual int Run(std::string_view sql, const Parameters& parameters = {}) = 0;
  /// The first column of the first row, if there is one.
  std::optional<std::int64_t> Integer(std::string_view sql, const Parameters& parameters = {});
  std::optional<std::string> Text(std::string_view sql, const Parameters& parameters = {});
  /// Statements without parameters, separated by semicolons.
  virtual void RunScript(const char* sql) = 0;

  /// Writes a consistent copy to a new file, while other connections go on working.
  virtual void BackUp(const std::filesystem::path& file) = 0;

  /// For a column that holds integers and texts (written by ScalarValue): SQL that holds when the column's
  /// value is of the same type as parameter `parameter`, which is `value`, and compares to it by `comparison`
  /// (=, >= or <=).
  std::string ScalarTest(std::string_view column, std::string_view comparison, int parameter,
                         const Parameter& value) const;
  /// The SQL that stores parameter `parameter`, which is `value`, in such a column.
  std::string ScalarValue(int parameter, const Parameter& value) const;

  /// Held while a database is migrated, so that servers that start at once on a new one create it once.
  class SchemaLock {
   public:
    explicit SchemaLock(Database& db) : db(db) { db.LockSchema(true); }
    ~SchemaLock() { db.LockSchema(false); }
    SchemaLock(const SchemaLock&) = delete;

   private:
    Database& db;
  };
  /// Waits until no other transaction, through any connection, holds `key`, and holds it until this
  /// transaction ends: what a transaction reads after this, another that holds the key cannot change. The
  /// keys of player ids stand for their players' rows. Take the player's key before any other.
  virtual void Hold(std::string_view key) = 0;
  /// The version of the tables, 0 for an empty database. Inside the migrating transaction.
  virtual std::int64_t SchemaVersion() = 0;
  virtual void SetSchemaVersion(std::int64_t version) = 0;

 protected:
  virtual bool InTransaction() = 0;
  virtual void Begin() = 0;
  /// Of the outermost transaction. Throws unless it committed.
  virtual void Commit() = 0;
  /// Called after a failure too, when the engine may have ended the transaction by itself: never throws.
  virtual void RollBack(bool nested) noexcept = 0;
  virtual void LockSchema(bool locked) = 0;
};

}  // namespace Chainkeep::Server
