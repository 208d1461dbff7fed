/*
 * Takes each posted request from a shared queue through a service to its reply. Serve threads draw
 * from `waiting` through AwaitBatch; a request that needs a password hash goes by way of `toHash`
 * to a Hash thread, which returns it to `waiting` with the hash. One mutex guards both queues and
 * `hashing`, and is free during the database work, the hashing and the replies.
 */
#include "server/service/service_thread.h"

#include <utility>

#include "server/service/secrets.h"

namespace Chainkeep::Server {

// The three vectors are parallel: index i is the same request in each, so entries must come and go
// in step.
void ServiceThread::Batch::Add(HttpRequest request, std::optional<std::string> hash, Reply reply) {
  requests.push_back(std::move(request));
  passwordHashes.push_back(std::move(hash));
  replies.push_back(std::move(reply));
}

ServiceThread::ServiceThread(BackendService& service) {
  for (std::jthread& hasher : hashers)
    hasher = std::jthread([this](const std::stop_token& stop) { Hash(stop); });
  // The given service counts as one, so a Concurrency of 3 makes two siblings. The list must be
  // complete before a serving thread starts, since AwaitBatch reads it and nothing here locks.
  for (int i = 1; i < service.Concurrency(); ++i) siblings.push_back(service.Sibling());
  threads.emplace_back([this, &service](const std::stop_token& stop) { Serve(service, stop); });
  for (const auto& sibling : siblings) {
    threads.emplace_back([this, &sibling = *sibling](const std::stop_token& stop) { Serve(sibling, stop); });
  }
}

void ServiceThread::Post(HttpRequest request, Reply reply) {
  {
    const std::lock_guard lock(mutex);
    waiting.Add(std::move(request), std::nullopt, std::move(reply));
  }
  arrived.notify_one();
}

void ServiceThread::Serve(BackendService& service, const std::stop_token& stop) {
  for (Batch batch = AwaitBatch(stop); !batch.requests.empty(); batch = AwaitBatch(stop)) {
    Batch ready;
    for (std::size_t i = 0; i < batch.requests.size(); ++i) {
      std::optional<PasswordWork> work;
      // A hash that is present, even the empty one of a failed attempt, keeps the request from
      // going to the hashers again.
      if (!batch.passwordHashes[i] && (work = service.PasswordWorkFor(batch.requests[i]))) {
        {
          const std::lock_guard lock(mutex);
          toHash.push_back({std::move(batch.requests[i]), *std::move(work), std::move(batch.replies[i])});
          ++hashing;
        }
        hashable.notify_one();
      } else {
        ready.Add(std::move(batch.requests[i]), std::move(batch.passwordHashes[i]),
                  std::move(batch.replies[i]));
      }
    }
    if (ready.requests.empty()) continue;
    std::vector<std::string> hashes;
    for (std::optional<std::string>& hash : ready.passwordHashes)
      hashes.push_back(std::move(hash).value_or(""));
    std::vector<HttpResponse> responses = service.HandleBatch(ready.requests, hashes);
    for (std::size_t i = 0; i < responses.size(); ++i) {
      // The callback is moved into a temporary, so what it captured is freed right after its
      // answer and not at the end of the batch.
      std::exchange(ready.replies[i], nullptr)(std::move(responses[i]));
    }
  }
}

ServiceThread::Batch ServiceThread::AwaitBatch(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  arrived.wait(lock, stop, [this] { return !waiting.requests.empty(); });
  // Once stopping, the requests that the hashers have must still be answered.
  arrived.wait(lock, [this] { return !waiting.requests.empty() || hashing == 0; });
  if (siblings.empty() || waiting.requests.empty()) return std::exchange(waiting, {});
  // With several connections, the database server shares the syncs, and two requests in one transaction could
  // wait for each other's players.
  Batch one;
  one.Add(std::move(waiting.requests.front()), std::move(waiting.passwordHashes.front()),
          std::move(waiting.replies.front()));
  waiting.requests.erase(waiting.requests.begin());
  waiting.passwordHashes.erase(waiting.passwordHashes.begin());
  waiting.replies.erase(waiting.replies.begin());
  return one;
}

void ServiceThread::Hash(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  while (hashable.wait(lock, stop, [this] { return !toHash.empty(); })) {
    Hashing job = std::move(toHash.front());
    toHash.pop_front();
    // The job has left the queue, so the other hasher cannot take it, and posting goes on during
    // the slow hash.
    lock.unlock();
    std::string hash;
    try {
      hash = HashPassword(job.work.password, job.work.salt);
    } catch (const std::exception&) {
      // Left to the request, which fails as it would have on the service's thread.
    }
    lock.lock();
    // It joins the back of the queue, so calls posted later may be answered first.
    waiting.Add(std::move(job.request), std::move(hash), std::move(job.reply));
    --hashing;
    arrived.notify_one();
  }
}

}  // namespace Chainkeep::Server
