#pragma once

#include "server/store/database.h"

namespace Chainkeep::Server {

/// An empty path gives a database in memory.
std::unique_ptr<Database> OpenSqlite(const std::filesystem::path& file);
/// Throws DatabaseError for a connection string that holds a password, without quoting it.
std::unique_ptr<Database> OpenPostgresql(const std::string& connection);

}  // namespace Chainkeep::Server
