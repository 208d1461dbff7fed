#include "server/store/schema.h"

#include <array>

#include <fmt/format.h>

namespace Chainkeep::Server {
namespace {

/// Entry n takes a database from version n to n + 1. Append only. Times are Unix milliseconds.
constexpr std::array MIGRATIONS = {R"sql(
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

}  // namespace

bool Migrate(Database& db) {
  const std::int64_t found = db.Integer("PRAGMA user_version").value();
  if (found < 0 || found > std::ssize(MIGRATIONS)) {
    throw DatabaseError(
        fmt::format("The database has version {}; this build knows up to {}", found, MIGRATIONS.size()));
  }
  for (auto version = found; version < std::ssize(MIGRATIONS); ++version) {
    db.RunScript(MIGRATIONS[version]);
    db.RunScript(fmt::format("PRAGMA user_version = {}", version + 1).c_str());
  }
  return found == 0;
}

}  // namespace Chainkeep::Server
