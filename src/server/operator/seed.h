#pragma once

#include "server/service/backend_service.h"

namespace Chainkeep::Server {

/// Fills a new database with what the game cannot start without, and with the welcome notice.
void Seed(BackendService& service);

}  // namespace Chainkeep::Server
