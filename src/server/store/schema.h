#pragma once

#include "server/store/database.h"

namespace Chainkeep::Server {

/// Brings the tables up to this build's version, and returns true if the database was empty. Runs inside a
/// transaction, under a Database::SchemaLock. Throws DatabaseError for a database that a newer build has
/// written.
bool Migrate(Database& db);

}  // namespace Chainkeep::Server
