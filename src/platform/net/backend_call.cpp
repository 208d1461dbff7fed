/*
 * Builds requests for the backend and turns its answers into results or errors. ExpectJson ties
 * this together: it wraps a caller's callbacks into one reply for the connection, which checks the
 * status, parses the body and then calls either the success or the error callback.
 */
#include "platform/net/backend_call.h"

#include <random>

#include <nlohmann/json.hpp>

namespace Chainkeep {
namespace {

constexpr std::size_t MAX_MESSAGE_BYTES = 256;

}  // namespace

HttpRequest PostRequest(std::string path, const Wire::Json& body) {
  return {.path = std::move(path), .body = Wire::Dump(body)};
}

HttpRequest ChangeRequest(std::string path, const Wire::Json& body) {
  HttpRequest request = PostRequest(std::move(path), body);
  // The key belongs to the request, so a copy that is sent again carries the same one.
  request.idempotencyKey = NewIdempotencyKey();
  return request;
}

std::string NewIdempotencyKey() {
  std::random_device entropy;
  std::string key;
  // Padding each word to eight digits keeps the key at 32 characters even if a word is small.
  for (int word = 0; word < 4; ++word) key += fmt::format("{:08x}", entropy());
  return key;
}

std::string ReadToken(const Wire::Value& answer) { return answer["token"].Name(); }

std::optional<std::string> TokenOf(const HttpResponse& response) {
  if (response.status != HttpResponse::OK) return std::nullopt;
  try {
    return ReadToken(Wire::Value(Wire::Parse(response.body)));
  } catch (const Wire::Error&) {
    return std::nullopt;
  }
}

// Status 0 means that no answer came; the body then holds the reason, as BackendConnection::Send
// fills it in without a transport.
BackendError ErrorOf(std::string path, const HttpResponse& response) {
  if (response.status == HttpResponse::NO_ANSWER) return {path, 0, "noAnswer", response.body};
  try {
    const Wire::Json json = Wire::Parse(response.body);
    const Wire::Value answer(json);
    return {path, response.status, answer["error"].Name(), answer["message"].Text(0, MAX_MESSAGE_BYTES)};
  } catch (const Wire::Error&) {
    // Such as a proxy's own error page.
    return {path, response.status, "badAnswer", fmt::format("HTTP error {}", response.status)};
  }
}

BackendConnection::Reply ExpectJson(std::string path, std::function<void(const Wire::Value&)> read,
                                    OnBackendResult<> done, OnBackendError onError) {
  // The body must parse even if there is no `read`. A good status with an unreadable body is
  // reported with status 0 and the code "badAnswer".
  const auto failureOf = [=](const HttpResponse& response) -> std::optional<BackendError> {
    if (response.status != HttpResponse::OK) return ErrorOf(path, response);
    try {
      const Wire::Json json = Wire::Parse(response.body);
      if (read) read(Wire::Value(json));
      return std::nullopt;
    } catch (const Wire::Error& error) {
      return BackendError{path, 0, "badAnswer", error.what()};
    }
  };
  // `done` runs outside the try block, so a Wire::Error that it throws is not taken for a bad
  // answer.
  return [=](const HttpResponse& response) {
    const std::optional<BackendError> failure = failureOf(response);
    if (failure && onError) onError(*failure);
    if (!failure && done) done();
  };
}

void CallAsPlayer(BackendConnection& connection, HttpRequest request, OnBackendResult<> onResult,
                  OnBackendError onError) {
  // Copied first, because the request is moved away in the same call that needs its path.
  std::string path = request.path;
  connection.SendAsPlayer(std::move(request),
                          ExpectJson(std::move(path), {}, std::move(onResult), std::move(onError)));
}

}  // namespace Chainkeep
