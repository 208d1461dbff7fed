#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "server/service/backend_service.h"

namespace Chainkeep::Server {

/// Runs a service on a thread of its own, in order of arrival, or as many services as it allows for at once
/// (BackendService::Concurrency), each with its own connection and one request at a time. Whatever arrives
/// during one disk sync shares the next, which is why many writers get more done than one. A password's hash,
/// which takes a tenth of a second or more, is made on other threads first, so that other players' calls do
/// not wait for it. The destructor finishes all that was posted.
class ServiceThread {
 public:
  using Reply = std::function<void(HttpResponse)>;

  /// Nobody else may use the service while this lives.
  explicit ServiceThread(BackendService& service);

  /// `reply` is called on a service's thread, once any change is durable.
  void Post(HttpRequest request, Reply reply);

 private:
  /// Each takes 32 MiB while it hashes.
  static constexpr int HASHERS = 2;

  struct Batch {
    std::vector<HttpRequest> requests;
    std::vector<std::optional<std::string>> passwordHashes;  ///< Made, if its PasswordWork has been done.
    std::vector<Reply> replies;

    void Add(HttpRequest request, std::optional<std::string> hash, Reply reply);
  };
  struct Hashing {
    HttpRequest request;
    PasswordWork work;
    Reply reply;
  };

  void Serve(BackendService& service, const std::stop_token& stop);
  /// Empty only when it is time to stop.
  Batch AwaitBatch(const std::stop_token& stop);
  void Hash(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any arrived;
  std::condition_variable_any hashable;
  Batch waiting;
  std::deque<Hashing> toHash;
  int hashing = 0;  ///< Given to the hashers and not yet back in `waiting`.
  std::vector<std::unique_ptr<BackendService>> siblings;
  std::array<std::jthread, HASHERS> hashers;
  /// The last member: they stop first, and the hashers and siblings are there until they have.
  std::vector<std::jthread> threads;
};

}  // namespace Chainkeep::Server
