/*
 * Holds the tables of both engines as lists of SQL scripts and brings a database up to the last of
 * them. The stored version is the index of the next script to run, so Migrate picks the list of
 * the connection's engine, reads the version, and runs what remains in order, noting the new
 * version after each script. A change to the tables is therefore a new entry at the end of both
 * lists; an edit to an old entry would reach new databases only.
 */
#include "server/store/schema.h"

#include <array>
#include <span>

#include <fmt/format.h>

namespace Chainkeep::Server {
namespace {

/// Entry n takes a database from version n to n + 1. Append only. Times are Unix milliseconds.
constexpr std::array SQLITE_MIGRATIONS = {R"sql(
  -- A player has a custom_digest; a data-store user has a user_name and a password_hash.
  CREATE TABLE accounts (
    id TEXT PRIMARY KEY, custom_digest TEXT UNIQUE, user_name TEXT UNIQUE, password_hash TEXT) WITHOUT ROWID;
  CREATE TABLE sessions (
    token_digest TEXT NOT NULL UNIQUE, account TEXT NOT NULL REFERENCES accounts, expires INTEGER NOT NULL);
  CREATE INDEX sessions_by_account ON sessions (account);
  CREATE INDEX sessions_by_expiry ON sessions (expires);

  CREATE TABLE title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
  CREATE TABLE news (id TEXT PRIMARY KEY, title TEXT NOT NULL, body TEXT NOT NULL, time INTEGER NOT NULL);
  CREATE TABLE content (key TEXT PRIMARY KEY, bytes BLOB NOT NULL);

  CREATE TABLE player_data (
    account TEXT NOT NULL REFERENCES accounts, key TEXT NOT NULL, public INTEGER NOT NULL,
    size INTEGER NOT NULL, value TEXT NOT NULL, PRIMARY KEY (account, key));
  CREATE TABLE statistics (
    account TEXT REFERENCES accounts, name TEXT, value INTEGER NOT NULL,
    PRIMARY KEY (account, name)) WITHOUT ROWID;
  CREATE INDEX leaderboards ON statistics (name, value DESC, account);

  CREATE TABLE currencies (id TEXT PRIMARY KEY) WITHOUT ROWID;
  CREATE TABLE balances (
    account TEXT REFERENCES accounts, currency TEXT REFERENCES currencies,
    amount INTEGER NOT NULL CHECK (amount >= 0), PRIMARY KEY (account, currency)) WITHOUT ROWID;
  CREATE TABLE catalog (id TEXT PRIMARY KEY, display_name TEXT NOT NULL) WITHOUT ROWID;
  CREATE TABLE container_contents (container TEXT NOT NULL REFERENCES catalog, item TEXT NOT NULL REFERENCES catalog);
  CREATE TABLE inventory (
    id TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts, item TEXT NOT NULL REFERENCES catalog,
    uses INTEGER NOT NULL);
  CREATE INDEX inventory_by_account ON inventory (account);

  -- Every write makes a new row, so serial is the order of writing.
  CREATE TABLE objects (
    serial INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, account TEXT NOT NULL REFERENCES accounts,
    class TEXT NOT NULL, fields TEXT NOT NULL);
  CREATE INDEX objects_by_account ON objects (account);
  CREATE INDEX objects_by_class ON objects (class);
  -- The integer and text fields once more, for queries.
  CREATE TABLE object_fields (
    object INTEGER REFERENCES objects ON DELETE CASCADE, name TEXT, class TEXT NOT NULL, value NOT NULL,
    PRIMARY KEY (object, name)) WITHOUT ROWID;
  CREATE INDEX object_fields_by_value ON object_fields (class, name, value);
)sql",
                                          R"sql(
  -- The answers to changes that came with an idempotency key, so that a repeat gets its answer again and
  -- changes nothing. Fingerprint is the digest of the path and the body.
  CREATE TABLE idempotency_keys (
    account TEXT REFERENCES accounts, key TEXT, fingerprint TEXT NOT NULL, answer TEXT NOT NULL,
    time INTEGER NOT NULL, PRIMARY KEY (account, key)) WITHOUT ROWID;
  CREATE INDEX idempotency_keys_by_time ON idempotency_keys (time);
)sql"};

/// As SQLITE_MIGRATIONS, a version for a version. The statements of the service are shared, so the tables
/// have the same columns in the same order. Where SQLite orders rows by their hidden rowid, these have a
/// column of that name, last so that an INSERT of the other columns fills it.
constexpr std::array POSTGRESQL_MIGRATIONS = {R"sql(
  CREATE TABLE accounts (id text PRIMARY KEY, custom_digest text UNIQUE, user_name text UNIQUE, password_hash text);
  CREATE TABLE sessions (
    token_digest text NOT NULL UNIQUE, account text NOT NULL REFERENCES accounts, expires bigint NOT NULL,
    rowid bigserial PRIMARY KEY);
  CREATE INDEX sessions_by_account ON sessions (account);
  CREATE INDEX sessions_by_expiry ON sessions (expires);

  CREATE TABLE title_data (key text PRIMARY KEY, value text NOT NULL);
  CREATE TABLE news (
    id text PRIMARY KEY, title text NOT NULL, body text NOT NULL, time bigint NOT NULL, rowid bigserial);
  CREATE TABLE content (key text PRIMARY KEY, bytes bytea NOT NULL);

  -- A value may hold NUL, which a text may not.
  CREATE TABLE player_data (
    account text NOT NULL REFERENCES accounts, key text NOT NULL, public bigint NOT NULL,
    size bigint NOT NULL, value bytea NOT NULL, PRIMARY KEY (account, key));
  -- Byte order, as in SQLite, for the ties of the leaderboards.
  CREATE TABLE statistics (
    account text COLLATE "C" REFERENCES accounts, name text, value bigint NOT NULL, PRIMARY KEY (account, name));
  CREATE INDEX leaderboards ON statistics (name, value DESC, account);

  CREATE TABLE currencies (id text PRIMARY KEY);
  CREATE TABLE balances (
    account text REFERENCES accounts, currency text REFERENCES currencies,
    amount bigint NOT NULL CHECK (amount >= 0), PRIMARY KEY (account, currency));
  CREATE TABLE catalog (id text PRIMARY KEY, display_name text NOT NULL);
  CREATE TABLE container_contents (
    container text NOT NULL REFERENCES catalog, item text NOT NULL REFERENCES catalog, rowid bigserial);
  CREATE INDEX container_contents_by_container ON container_contents (container);
  CREATE TABLE inventory (
    id text PRIMARY KEY, account text NOT NULL REFERENCES accounts, item text NOT NULL REFERENCES catalog,
    uses bigint NOT NULL, rowid bigserial);
  CREATE INDEX inventory_by_account ON inventory (account);

  CREATE TABLE objects (
    serial bigserial PRIMARY KEY, id text NOT NULL UNIQUE, account text NOT NULL REFERENCES accounts,
    class text NOT NULL, fields text NOT NULL);
  CREATE INDEX objects_by_account ON objects (account);
  CREATE INDEX objects_by_class ON objects (class);
  -- A field is a jsonb number or string, so that each compares as its kind does.
  CREATE TABLE object_fields (
    object bigint REFERENCES objects ON DELETE CASCADE, name text, class text NOT NULL, value jsonb NOT NULL,
    PRIMARY KEY (object, name));
  CREATE INDEX object_fields_by_value ON object_fields (class, name, value);
)sql",
                                              R"sql(
  CREATE TABLE idempotency_keys (
    account text REFERENCES accounts, key text, fingerprint text NOT NULL, answer text NOT NULL,
    time bigint NOT NULL, PRIMARY KEY (account, key));
  CREATE INDEX idempotency_keys_by_time ON idempotency_keys (time);
)sql"};

// Compares only the number of entries, so that a version cannot exist for one engine alone; that
// the tables agree is left to whoever adds one. Some differences are needed: `object_fields.value`
// has no type in SQLite, so the integer 5 and the text "5" stay distinct, and is jsonb in
// PostgreSQL for the same end. Database::ScalarTest compares types on both, and declaring the
// SQLite column TEXT would turn the integer into a text and break its match.
static_assert(SQLITE_MIGRATIONS.size() == POSTGRESQL_MIGRATIONS.size());

}  // namespace

// Begins no transaction and takes no lock of its own. The caller needs a Database::SchemaLock
// first and then a Database::Transaction around this call: without the lock, two servers could
// both find version 0 and create the same tables, and without the transaction, a failure halfway
// would leave some of a script's tables behind. The caller also commits.
bool Migrate(Database& db) {
  // Equal list sizes matter here too: each std::span built from an array has the size in its type,
  // and the two branches need a common type.
  const std::span<const char* const> migrations = db.Engine() == Database::EEngine::sqlite
                                                      ? std::span(SQLITE_MIGRATIONS)
                                                      : std::span(POSTGRESQL_MIGRATIONS);
  // On PostgreSQL this also creates the table that holds the version, if it is not there yet, so
  // even a database that is up to date gets a statement that may write.
  const std::int64_t found = db.SchemaVersion();
  // With two entries, versions 0 to 2 pass, and 2 leaves the loop nothing to do, while -1 and 3
  // are refused. std::ssize is signed, so a negative version is compared as what it is.
  if (found < 0 || found > std::ssize(migrations)) {
    // Thrown before any script runs, so tables made by a newer build are left as they are; there
    // are no steps back to a lower version.
    throw DatabaseError(
        fmt::format("The database has version {}; this build knows up to {}", found, migrations.size()));
  }
  // From version 0 this runs entries 0 and 1; from version 1, only entry 1, which adds the
  // idempotency keys.
  for (auto version = found; version < std::ssize(migrations); ++version) {
    // An entry holds many statements, hence RunScript and not Run. They are plain CREATEs that
    // fail if the table exists, so no entry can run twice on the same database.
    db.RunScript(migrations[version]);
    // Entry `version` leads to `version + 1`. Written in the caller's transaction together with
    // the tables, so that the two are committed or undone as one.
    db.SetSchemaVersion(version + 1);
  }
  // True only for a database that had no tables before, which tells the caller a new one from one
  // that was upgraded or already up to date.
  return found == 0;
}

}  // namespace Chainkeep::Server
