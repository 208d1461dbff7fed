/*
 * Matches answers to the callbacks that wait for them and keeps the player's session. Send files a
 * reply under a new id, and Deliver takes it out and calls it in the backend phase. SendAsPlayer
 * adds the token and, when that is refused, goes through Renew and sends the request once more.
 */
#include "platform/net/backend_connection.h"

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/net/backend_call.h"

namespace Chainkeep {

BackendConnection::BackendConnection() {
  World::Current().On(EPhase::backend).Subscribe(*this, [this] { Deliver(); });
}

void BackendConnection::LogIn(std::string id, bool createAccount, Reply reply) {
  SendLogin(id, createAccount, [this, id, reply = std::move(reply)](const HttpResponse& response) {
    // A failed login leaves the earlier session as it was. The token is set before the reply runs,
    // so the reply can already send as the player.
    if (auto granted = TokenOf(response)) {
      customId = id;
      token = *std::move(granted);
    }
    reply(response);
  });
}

void BackendConnection::Send(HttpRequest request, Reply reply) {
  if (!transport) return AnswerLocally({HttpResponse::NO_ANSWER, "No backend is set up"}, std::move(reply));
  replies.emplace(++lastId, std::move(reply));
  transport->Send(lastId, std::move(request));
}

void BackendConnection::SendAsPlayer(HttpRequest request, Reply reply) {
  request.token = token;
  Send(request, [this, request, reply = std::move(reply), sender = customId](const HttpResponse& response) {
    if (response.status != HttpResponse::UNAUTHORIZED || request.token.empty()) return reply(response);
    // The backend has changed nothing, so it is safe to ask again: once, and never as another player.
    auto retry = [=, this, again = request](const HttpResponse& failure) mutable {
      // Another player has logged in meanwhile, so the caller gets the first refusal.
      if (sender != customId) return reply(response);
      // The token is unchanged, so renewal did not help. A login that succeeded with the same
      // token must not pass for the answer to this request, hence the first refusal in that case.
      if (again.token == token) return reply(failure.status == HttpResponse::OK ? response : failure);
      again.token = token;
      // Send rather than SendAsPlayer, so a second refusal goes straight to the caller.
      Send(std::move(again), reply);
    };
    // If another call has renewed the token since this one was sent, no login is needed.
    request.token == token ? Renew(std::move(retry)) : retry(response);
  });
}

void BackendConnection::AnswerLocally(HttpResponse response, Reply reply) {
  replies.emplace(++lastId, std::move(reply));
  localAnswers.push_back({lastId, std::move(response)});
}

void BackendConnection::Deliver() {
  // Emptied before the callbacks run, so what they answer locally waits for the next phase.
  std::vector<ITransport::Answer> answers = std::exchange(localAnswers, {});
  if (transport) std::ranges::move(transport->Poll(), std::back_inserter(answers));
  for (const ITransport::Answer& answer : answers) {
    // Taken out before the call, so a second answer with the same id finds nothing.
    if (const auto waiting = replies.extract(answer.id))
      Guarded(this, [&] { waiting.mapped()(answer.response); });
  }
}

void BackendConnection::SendLogin(const std::string& id, bool createAccount, Reply reply) {
  // It may create the account, so it is a change.
  Send(ChangeRequest(LOGIN_PATH, {{"customId", id}, {"createAccount", createAccount}}), std::move(reply));
}

void BackendConnection::Renew(Reply then) {
  awaitingRenewal.push_back(std::move(then));
  // The first call in the queue has started the login; later ones just wait for it.
  if (awaitingRenewal.size() > 1) return;
  SendLogin(customId, false, [this, renewed = customId](const HttpResponse& response) {
    // Keeps a late renewal from overwriting the token of a player who has logged in since.
    if (auto granted = TokenOf(response); granted && renewed == customId) token = *std::move(granted);
    for (const Reply& waiting : std::exchange(awaitingRenewal, {})) Guarded(this, [&] { waiting(response); });
  });
}

}  // namespace Chainkeep
