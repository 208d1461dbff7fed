#pragma once

#include <memory>

#include "server/service/backend_service.h"

namespace Chainkeep::Server {

class StaticFiles;

/// The service's HTTP/1.1 front. The thread that calls Run does all the networking; a ServiceThread does the
/// rest.
class HttpServer {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    std::string port = "8080";  ///< "0" takes any free one.
    /// For a request to arrive whole, for its answer to be taken, and for a connection to stand idle.
    std::chrono::milliseconds patience = std::chrono::seconds(30);
    /// For a request's head to arrive: from the opening of the connection, or from the first byte of a later
    /// request. A player's head is one packet; a client that sends it a byte at a time is hung up on.
    std::chrono::milliseconds headPatience = std::chrono::seconds(10);
    std::size_t maxConnections = 512;
    /// Of one peer address, so that one client cannot take every connection. Behind a proxy, all are its.
    std::size_t maxConnectionsPerAddress = 64;
    bool stopsOnSignals = false;  ///< SIGTERM and SIGINT.
    /// Where set, answers GETs outside "/v1/" from these files. Used on the networking thread only.
    StaticFiles* files = nullptr;
  };

  /// Begins to listen, or throws.
  HttpServer(BackendService& service, const Options& options);
  ~HttpServer();

  /// "HOST:PORT".
  std::string Address() const;
  /// Serves until it is stopped and the requests under way have been answered.
  void Run();
  /// Safe on any thread.
  void Stop();

 private:
  class Listener;
  class Connection;

  std::unique_ptr<Listener> listener;
};

}  // namespace Chainkeep::Server
