#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>

namespace Chainkeep {

/// Why a backend call failed. It holds no secret, so it may be logged and shown.
struct BackendError {
  std::string call;  ///< Such as "/v1/login".
  int status = 0;    ///< The HTTP status; 0 if there was no usable answer.
  /// For programs: the server's own code, such as "accountNotFound", or "noAnswer" or "badAnswer".
  std::string code;
  std::string message;  ///< One short sentence for people.

  std::string Report() const { return fmt::format("{}: {} ({}, status {})", call, message, code, status); }
};

/// A backend call ends in exactly one of its two callbacks, on the main thread, in a later frame's backend
/// phase. Either may be empty. They can outlive the caller: capture a Handle, not `this`.
template <class... Result>
using OnBackendResult = std::function<void(const Result&...)>;
using OnBackendError = std::function<void(const BackendError&)>;

}  // namespace Chainkeep
