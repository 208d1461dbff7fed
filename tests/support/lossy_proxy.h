#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Chainkeep {

/// Relays TCP between clients and a server, on 127.0.0.1 only, and loses answers on the way back: a request
/// that it picks goes through whole, and once the server begins to answer, the proxy hangs up on the client
/// without passing anything on. So the server has acted on a request whose client hears nothing.
class LossyProxy {
 public:
  explicit LossyProxy(int serverPort);
  ~LossyProxy();
  LossyProxy(const LossyProxy&) = delete;
  LossyProxy& operator=(const LossyProxy&) = delete;

  std::string Url() const;

  /// From now on, for each POST of `path` whose bytes contain `part`. An empty path loses nothing.
  void LoseAnswersTo(std::string path, std::string part = "");
  /// Each request whose answer was lost, as it came.
  std::vector<std::string> Lost();

 private:
  void Accept();
  void Relay(int client);
  bool Loses(const std::string& request);

  int serverPort;
  int port = 0;
  int listener;
  std::mutex mutex;
  std::string lostRequestLine;    ///< Guarded by `mutex`.
  std::string lostPart;           ///< Guarded by `mutex`.
  std::vector<std::string> lost;  ///< Guarded by `mutex`.
  std::vector<int> descriptors;   ///< Of open connections. Guarded by `mutex`.
  std::vector<std::jthread> relays;
  std::jthread acceptor;
};

}  // namespace Chainkeep
