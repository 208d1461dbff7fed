#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/device.h"

namespace Chainkeep {

enum class EHttpMethod { get, post };

struct HttpRequest {
  EHttpMethod method = EHttpMethod::post;
  std::string path;   ///< From the backend's root, such as "/v1/time".
  std::string token;  ///< The session's bearer token, if any. A secret.
  std::string body;
  /// Set on every request that changes something, and kept when that same change is sent again: the backend
  /// carries out a change once, however often its key arrives. Empty on reads.
  std::string idempotencyKey;
};

struct HttpResponse {
  static constexpr int NO_ANSWER = 0;  ///< The body then says why, in plain text.
  static constexpr int OK = 200;
  static constexpr int UNAUTHORIZED = 401;

  static HttpResponse TimedOut() { return {NO_ANSWER, "Timeout was reached"}; }

  int status = NO_ANSWER;
  std::string body;
};

/// Carries requests to the backend, wherever that runs, without keeping the frame waiting. Every request gets
/// exactly one answer: NO_ANSWER if the backend cannot be reached or the time limit passes. A request with an
/// idempotency key is sent once at most: its NO_ANSWER does not say whether the backend acted on it.
class ITransport {
 public:
  using RequestId = std::uint64_t;

  struct Answer {
    RequestId id = 0;
    HttpResponse response;
  };

  static constexpr std::chrono::seconds TIME_LIMIT{15};

  virtual ~ITransport() = default;

  virtual void Send(RequestId id, HttpRequest request) = 0;
  /// The answers that have come since the last call. Called once a frame.
  virtual std::vector<Answer> Poll() = 0;
};

}  // namespace Chainkeep
