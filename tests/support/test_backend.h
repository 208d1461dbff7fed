#pragma once

#include "platform/core/world.h"
#include "platform/net/backend_connection.h"
#include "server/embedded/stepped_transport.h"

namespace Chainkeep {

using EFault = Server::SteppedTransport::EFault;

/// Gives the current world a backend of its own, by default in memory and on the device's clock. The result
/// lives as long as the world.
inline Server::SteppedTransport& ConnectTestBackend(Server::ServiceOptions options = {}) {
  if (!options.clock) options.clock = [&device = Service<Device>()] { return device.UtcNow(); };
  auto transport = std::make_unique<Server::SteppedTransport>(std::move(options));
  Server::SteppedTransport& result = *transport;
  Service<BackendConnection>().Connect(std::move(transport));
  return result;
}

/// Steps the current world until every backend call, and every call made in answer to one, has ended.
inline void AwaitBackend() {
  while (!Service<BackendConnection>().IsIdle()) World::Current().Step();
}

}  // namespace Chainkeep
