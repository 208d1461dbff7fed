#pragma once

#include <map>

#include "server/service/service_thread.h"

namespace Chainkeep::Server {

/// The backend inside the game's process, for windowed runs: it works, and opens its database, on a thread of
/// its own, so that no frame waits for the disk. Requests under way at quitting are still carried out.
class ThreadedTransport final : public ITransport {
 public:
  explicit ThreadedTransport(ServiceOptions options, std::chrono::milliseconds timeLimit = TIME_LIMIT);

  void Send(RequestId id, HttpRequest request) override;
  std::vector<Answer> Poll() override;

 private:
  std::chrono::milliseconds timeLimit;
  std::map<RequestId, std::chrono::steady_clock::time_point> deadlines;
  std::mutex mutex;
  std::vector<Answer> finished;  ///< Guarded by `mutex`.
  BackendService service;
  ServiceThread thread{service};
};

}  // namespace Chainkeep::Server
