// The one file that speaks to libpq.
#include <charconv>
#include <map>

#include <fmt/format.h>
#include <libpq-fe.h>

#include "server/store/engines.h"

namespace Chainkeep::Server {
namespace {

using EKind = DatabaseError::EKind;

// Type ids from the server's catalog, which never change.
constexpr Oid BOOL_TYPE = 16;
constexpr Oid BYTEA_TYPE = 17;
constexpr Oid INT8_TYPE = 20;
constexpr int TEXT_FORMAT = 0;
constexpr int BINARY_FORMAT = 1;
/// Chosen at random: the advisory lock that servers take while they create or migrate the tables.
constexpr std::int64_t SCHEMA_LOCK_KEY = 0x436b5363'68656d61;

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

/// Writes the `?` and `?N` of SQLite as `$N`, outside quotes. A bare `?` is one more than the largest before.
std::string Numbered(std::string_view sql) {
  std::string out;
  out.reserve(sql.size() + 8);
  int largest = 0;
  char quote = 0;
  for (std::size_t i = 0; i < sql.size(); ++i) {
    const char c = sql[i];
    if (quote) {
      quote = c == quote ? 0 : quote;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '?') {
      std::size_t end = i + 1;
      while (end < sql.size() && sql[end] >= '0' && sql[end] <= '9') ++end;
      int number = largest + 1;
      if (end > i + 1) std::from_chars(sql.data() + i + 1, sql.data() + end, number);
      largest = std::max(largest, number);
      out += fmt::format("${}", number);
      i = end - 1;
      continue;
    }
    out += c;
  }
  return out;
}

class Cursor final : public Database::ICursor {
 public:
  explicit Cursor(Result result) : result(std::move(result)) {}

  bool Next() override { return ++row < PQntuples(result.get()); }

  std::int64_t Integer(int column) const override {
    if (PQgetisnull(result.get(), row, column)) return 0;
    const char* text = PQgetvalue(result.get(), row, column);
    if (PQftype(result.get(), column) == BOOL_TYPE) return *text == 't';
    std::int64_t number = 0;
    std::from_chars(text, text + PQgetlength(result.get(), row, column), number);
    return number;
  }

  std::string Text(int column) const override {
    const char* text = PQgetvalue(result.get(), row, column);
    if (PQftype(result.get(), column) != BYTEA_TYPE) {
      return std::string(text, PQgetlength(result.get(), row, column));
    }
    std::size_t size = 0;
    const std::unique_ptr<unsigned char, decltype(&PQfreemem)> bytes(
        PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size), PQfreemem);
    if (!bytes) throw DatabaseError("Out of memory");
    return std::string(reinterpret_cast<const char*>(bytes.get()), size);
  }

 private:
  Result result;
  int row = -1;
};

/// Integers go as text of type bigint, and texts as bytes whose type the server infers from where they
/// stand, so that one can fill a text column or, holding NUL, a bytea column.
struct Values {
  explicit Values(const Database::Parameters& parameters) {
    const std::size_t count = parameters.size();
    numbers.reserve(count);
    for (const Database::Parameter& parameter : parameters) {
      if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
        numbers.push_back(std::to_string(*number));
        Add(numbers.back(), INT8_TYPE, TEXT_FORMAT, 'i');
      } else if (const auto* text = std::get_if<std::string_view>(&parameter)) {
        Add(*text, 0, BINARY_FORMAT, 't');
      } else {
        Add(std::get<Database::Blob>(parameter).bytes, BYTEA_TYPE, BINARY_FORMAT, 'b');
      }
    }
  }

  void Add(std::string_view bytes, Oid type, int format, char kind) {
    values.push_back(bytes.empty() ? "" : bytes.data());
    lengths.push_back(static_cast<int>(bytes.size()));
    formats.push_back(format);
    types.push_back(type);
    signature += kind;
  }

  std::vector<std::string> numbers;
  std::vector<const char*> values;
  std::vector<int> lengths;
  std::vector<int> formats;
  std::vector<Oid> types;
  std::string signature;
};

void RefusePassword(const std::string& connection) {
  char* failure = nullptr;
  const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(
      PQconninfoParse(connection.c_str(), &failure), PQconninfoFree);
  if (!options) {
    PQfreemem(failure);  // It may quote the string.
    throw DatabaseError("The PostgreSQL connection string cannot be read");
  }
  for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
    if (std::string_view(option->keyword) == "password" && option->val && *option->val) {
      throw DatabaseError(
          "The PostgreSQL connection string holds a password; give it in PGPASSWORD or a password file "
          "instead");
    }
  }
}

/// One connection. Transactions are READ COMMITTED, so each statement sees the latest commits, and Hold
/// makes the transactions of one player take turns, across servers. Parameterised statements are prepared
/// once and kept.
class PostgresqlDatabase final : public Database {
 public:
  explicit PostgresqlDatabase(const std::string& connection) : connection(nullptr, PQfinish) {
    RefusePassword(connection);
    this->connection.reset(PQconnectdb(connection.c_str()));
    if (!this->connection) throw DatabaseError("Out of memory");
    if (PQstatus(this->connection.get()) != CONNECTION_OK) {
      throw DatabaseError(fmt::format("Cannot connect to PostgreSQL: {}", Message()), EKind::lost);
    }
    PQsetNoticeProcessor(this->connection.get(), [](void*, const char*) {}, nullptr);
  }

  EEngine Engine() const override { return EEngine::postgresql; }

  Rows Query(std::string_view sql, const Parameters& parameters) override {
    return Rows(std::make_unique<Cursor>(Execute(sql, parameters)));
  }

  int Run(std::string_view sql, const Parameters& parameters) override {
    const Result result = Execute(sql, parameters);
    int changed = 0;
    const std::string_view count = PQcmdTuples(result.get());
    std::from_chars(count.data(), count.data() + count.size(), changed);
    return changed;
  }

  void RunScript(const char* sql) override { Check(ExecuteSimple(sql)); }

  void BackUp(const std::filesystem::path&) override {
    throw DatabaseError(
        "A PostgreSQL database is copied with pg_dump, also while it is served: for example "
        "`pg_dump --format=custom --file=chainkeep.dump NAME`");
  }

  std::int64_t SchemaVersion() override {
    RunScript("CREATE TABLE IF NOT EXISTS schema_version (version bigint NOT NULL)");
    return Integer("SELECT coalesce(max(version), 0) FROM schema_version").value();
  }

  void SetSchemaVersion(std::int64_t version) override {
    Run("DELETE FROM schema_version", {});
    Run("INSERT INTO schema_version VALUES (?)", {version});
  }

  // An advisory lock, which writes nothing: a transaction that only reads stays free of a disk sync. Two keys
  // of the same hash only wait for each other.
  void Hold(std::string_view key) override {
    Run("SELECT pg_advisory_xact_lock(hashtextextended(?, 0))", {key});
  }

 protected:
  bool InTransaction() override {
    const PGTransactionStatusType status = PQtransactionStatus(connection.get());
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
  }

  void Begin() override { RunScript("BEGIN ISOLATION LEVEL READ COMMITTED"); }

  // A transaction in which a statement failed ends in a rollback, which COMMIT reports as done.
  void Commit() override {
    const Result result = Check(ExecuteSimple("COMMIT"));
    if (std::string_view(PQcmdStatus(result.get())) != "COMMIT")
      throw DatabaseError("PostgreSQL rolled back a transaction in which a statement had failed");
  }

  void RollBack(bool nested) noexcept override {
    ExecuteSimple(nested ? "ROLLBACK TO step; RELEASE step" : "ROLLBACK");
  }

  // Taken for the session, before the migrating transaction takes its snapshot, so that a server that waited
  // sees the tables that the first created.
  void LockSchema(bool locked) override {
    const std::string sql = fmt::format("SELECT pg_advisory_{}lock({})", locked ? "" : "un", SCHEMA_LOCK_KEY);
    Result result = ExecuteSimple(sql.c_str());
    if (locked) Check(std::move(result));
  }

 private:
  std::string Message() const {
    std::string message = PQerrorMessage(connection.get());
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    return message;
  }

  /// Statements without parameters, separated by semicolons: the result of the last, or of the one that
  /// failed.
  Result ExecuteSimple(const char* sql) noexcept { return Result(PQexec(connection.get(), sql), PQclear); }

  Result Execute(std::string_view sql, const Parameters& parameters) {
    if (parameters.empty()) return Check(ExecuteSimple(std::string(sql).c_str()));
    const Values values(parameters);
    std::string key = std::string(sql) + '\0' + values.signature;
    auto known = statements.find(key);
    if (known == statements.end()) {
      std::string name = fmt::format("s{}", statements.size());
      Check(Result(PQprepare(connection.get(), name.c_str(), Numbered(sql).c_str(),
                             static_cast<int>(values.types.size()), values.types.data()),
                   PQclear));
      known = statements.emplace(std::move(key), std::move(name)).first;
    }
    return Check(Result(
        PQexecPrepared(connection.get(), known->second.c_str(), static_cast<int>(values.values.size()),
                       values.values.data(), values.lengths.data(), values.formats.data(), TEXT_FORMAT),
        PQclear));
  }

  /// The message names no value: the primary text of a statement's error does not quote its parameters.
  Result Check(Result result) {
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
    if (PQstatus(connection.get()) != CONNECTION_OK) {
      throw DatabaseError(fmt::format("Lost the connection to PostgreSQL: {}", Message()), EKind::lost);
    }
    const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
    const char* primary = result ? PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const std::string_view code = state ? state : "";
    // A deadlock, a unique key that another transaction took first, or a serialization failure.
    const bool conflict = code == "40001" || code == "40P01" || code == "23505";
    throw DatabaseError(fmt::format("PostgreSQL {}: {}", code, primary ? primary : Message()),
                        conflict ? EKind::conflict : EKind::failed);
  }

  std::unique_ptr<PGconn, decltype(&PQfinish)> connection;
  std::map<std::string, std::string, std::less<>> statements;
};

}  // namespace

std::unique_ptr<Database> OpenPostgresql(const std::string& connection) {
  return std::make_unique<PostgresqlDatabase>(connection);
}

}  // namespace Chainkeep::Server
