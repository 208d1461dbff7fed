/*
 * Passes requests to the service's thread and gathers its answers under a lock. `deadlines` has no
 * lock, so Send and Poll belong on one thread.
 */
#include "server/embedded/threaded_transport.h"

namespace Chainkeep::Server {

ThreadedTransport::ThreadedTransport(ServiceOptions options, std::chrono::milliseconds timeLimit)
    : timeLimit(timeLimit), service(std::move(options)) {}

void ThreadedTransport::Send(RequestId id, HttpRequest request) {
  deadlines[id] = std::chrono::steady_clock::now() + timeLimit;
  thread.Post(std::move(request), [this, id](HttpResponse response) {
    const std::lock_guard lock(mutex);
    finished.push_back({id, std::move(response)});
  });
}

std::vector<ITransport::Answer> ThreadedTransport::Poll() {
  std::vector<Answer> answers;
  {
    const std::lock_guard lock(mutex);
    // Swapping keeps the lock short, so the service's thread hardly waits.
    answers.swap(finished);
  }
  // One without a deadline has already been reported as late.
  std::erase_if(answers, [&](const Answer& answer) { return deadlines.erase(answer.id) == 0; });
  // Answers were matched first, so one that is already here counts even past its deadline.
  const auto now = std::chrono::steady_clock::now();
  // The map runs by id: stopping at the first request still in time relies on later requests
  // having larger ids.
  for (auto late = deadlines.begin(); late != deadlines.end() && late->second <= now;
       late = deadlines.erase(late)) {
    answers.push_back({late->first, HttpResponse::TimedOut()});
  }
  return answers;
}

}  // namespace Chainkeep::Server
