#pragma once

#include <stdexcept>

#include "platform/net/transport.h"

namespace Chainkeep::Server {

enum class EStatus {
  badRequest = 400,
  unauthorized = 401,
  forbidden = 403,
  notFound = 404,
  methodNotAllowed = 405,
  conflict = 409,
  tooLarge = 413,
  unprocessable = 422,
  unavailable = 503,
};

/// Thrown to turn a request down, which undoes whatever it has changed so far.
class Refusal : public std::runtime_error {
 public:
  /// `code` is a literal for programs to test; `message` is for people and never quotes the request.
  Refusal(EStatus status, const char* code, const char* message)
      : std::runtime_error(message), status(status), code(code) {}

  static Refusal BadRequest(const char* message) { return {EStatus::badRequest, "badRequest", message}; }
  static Refusal TooLarge() { return {EStatus::tooLarge, "tooLarge", "The request is too large"}; }
  static Refusal WrongMethod() {
    return {EStatus::methodNotAllowed, "wrongMethod", "Calls take POST and downloads take GET"};
  }

  HttpResponse Response() const;

 private:
  EStatus status;
  const char* code;
};

}  // namespace Chainkeep::Server
