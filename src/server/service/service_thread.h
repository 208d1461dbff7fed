#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/service/backend_service.h"

namespace Chainkeep::Server {

/// Runs a service on a thread of its own, in order of arrival. Whatever arrives during one disk sync shares
/// the next, which is why many writers get more done than one. The destructor finishes all that was posted.
class ServiceThread {
 public:
  using Reply = std::function<void(HttpResponse)>;

  /// Nobody else may use the service while this lives.
  explicit ServiceThread(BackendService& service);

  /// `reply` is called on the service's thread, once any change is on the disk.
  void Post(HttpRequest request, Reply reply);

 private:
  struct Batch {
    std::vector<HttpRequest> requests;
    std::vector<Reply> replies;
  };

  /// Empty only when it is time to stop.
  Batch AwaitBatch(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any arrived;
  Batch waiting;
  std::jthread thread;
};

}  // namespace Chainkeep::Server
