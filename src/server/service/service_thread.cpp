#include "server/service/service_thread.h"

#include <utility>

namespace Chainkeep::Server {

ServiceThread::ServiceThread(BackendService& service)
    : thread([this, &service](const std::stop_token& stop) {
        for (Batch batch = AwaitBatch(stop); !batch.requests.empty(); batch = AwaitBatch(stop)) {
          std::vector<HttpResponse> responses = service.HandleBatch(batch.requests);
          for (std::size_t i = 0; i < responses.size(); ++i) {
            std::exchange(batch.replies[i], nullptr)(std::move(responses[i]));
          }
        }
      }) {}

void ServiceThread::Post(HttpRequest request, Reply reply) {
  {
    const std::lock_guard lock(mutex);
    waiting.requests.push_back(std::move(request));
    waiting.replies.push_back(std::move(reply));
  }
  arrived.notify_one();
}

ServiceThread::Batch ServiceThread::AwaitBatch(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  arrived.wait(lock, stop, [this] { return !waiting.requests.empty(); });
  return std::exchange(waiting, {});
}

}  // namespace Chainkeep::Server
