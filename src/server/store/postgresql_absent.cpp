#include "server/store/engines.h"

namespace Chainkeep::Server {

// The page's embedded backend keeps its store in SQLite alone.
std::unique_ptr<Database> OpenPostgresql(const std::string&) {
  throw DatabaseError("This build has no PostgreSQL store");
}

}  // namespace Chainkeep::Server
