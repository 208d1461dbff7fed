#pragma once

#include <optional>
#include <type_traits>

#include "platform/net/backend_connection.h"
#include "platform/net/wire.h"

// What the typed clients' source files share: making requests, and making callbacks of answers.
namespace Chainkeep {

HttpRequest PostRequest(std::string path, const Wire::Json& body);
/// The same for a call that changes something: it carries a new idempotency key, so that it is sent once and
/// carried out once.
HttpRequest ChangeRequest(std::string path, const Wire::Json& body);
/// 128 bits from the system's entropy, in hexadecimal. Never from a seeded generator: two runs with the same
/// seed must not send the same key, or the backend would take the second run's change for the first's.
std::string NewIdempotencyKey();
/// The token in an answer to a login. Throws Wire::Error if it is not fit for a header.
std::string ReadToken(const Wire::Value& answer);
std::optional<std::string> TokenOf(const HttpResponse& response);
BackendError ErrorOf(std::string path, const HttpResponse& response);

/// Hands `read` the body of a good answer, then calls `done`. Any other answer, or a Wire::Error from `read`,
/// goes to `onError` instead.
BackendConnection::Reply ExpectJson(std::string path, std::function<void(const Wire::Value&)> read,
                                    OnBackendResult<> done, OnBackendError onError);

template <class T, class Decode>
BackendConnection::Reply Expect(std::string path, Decode decode, OnBackendResult<T> onResult,
                                OnBackendError onError) {
  const auto result = std::make_shared<T>();
  return ExpectJson(
      std::move(path), [=](const Wire::Value& answer) { *result = decode(answer); },
      [=] { onResult ? onResult(*result) : void(); }, std::move(onError));
}

/// A whole call as the logged-in player.
template <class T, class Decode>
void CallAsPlayer(BackendConnection& connection, HttpRequest request, Decode decode,
                  OnBackendResult<T> onResult, OnBackendError onError) {
  std::string path = request.path;
  connection.SendAsPlayer(std::move(request),
                          Expect(std::move(path), decode, std::move(onResult), std::move(onError)));
}

/// The same for a call without a result.
void CallAsPlayer(BackendConnection& connection, HttpRequest request, OnBackendResult<> onResult,
                  OnBackendError onError);

/// A decoder for the array `member` of an answer, from one for its items.
template <class DecodeItem>
auto ListOf(const char* member, DecodeItem decodeItem) {
  return [=](const Wire::Value& answer) {
    std::vector<std::invoke_result_t<DecodeItem, Wire::Value>> list;
    for (const Wire::Value& item : answer[member].Items()) list.push_back(decodeItem(item));
    return list;
  };
}

}  // namespace Chainkeep
