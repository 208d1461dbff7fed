#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/lifetime.h"
#include "platform/net/backend_error.h"
#include "platform/net/transport.h"

namespace Chainkeep {

/// The world's line to the backend, which the typed clients share. It hands out answers in the backend phase,
/// keeps the player's session, and logs in again by itself when that has expired. A world service.
class BackendConnection : public Lifetime {
 public:
  using Reply = std::function<void(const HttpResponse&)>;

  static constexpr const char* LOGIN_PATH = "/v1/login";

  BackendConnection();

  /// Call it once, before the first request. Without a transport every request fails.
  void Connect(std::unique_ptr<ITransport> given) { transport = std::move(given); }
  bool IsLoggedIn() const { return !token.empty(); }
  /// No request awaits its answer.
  bool IsIdle() const { return replies.empty(); }

  void LogIn(std::string id, bool createAccount, Reply reply);
  void Send(HttpRequest request, Reply reply);
  /// Sends it with the player's token.
  void SendAsPlayer(HttpRequest request, Reply reply);
  /// Answers in the next backend phase without troubling the backend.
  void AnswerLocally(HttpResponse response, Reply reply);

 private:
  void Deliver();
  void SendLogin(const std::string& id, bool createAccount, Reply reply);
  /// Calls that find the session expired at the same time share one login.
  void Renew(Reply then);

  std::unique_ptr<ITransport> transport;
  ITransport::RequestId lastId = 0;
  std::map<ITransport::RequestId, Reply> replies;
  std::vector<ITransport::Answer> localAnswers;
  std::string customId;
  std::string token;
  std::vector<Reply> awaitingRenewal;
};

}  // namespace Chainkeep
