#include "server/service/operations.h"
#include "server/service/secrets.h"

namespace Chainkeep::Server {
namespace {

/// Long past any repeat: a client repeats a change within seconds of sending it.
constexpr std::chrono::hours KEY_LIFE{24};

/// Tells a repeat of a change from another request that carries the same key.
std::string Fingerprint(const HttpRequest& request) { return Digest(request.path + '\n' + request.body); }

std::int64_t Expiry(BackendService& service) { return (service.Now() - KEY_LIFE).time_since_epoch().count(); }

}  // namespace

std::optional<std::string> FindAnswer(BackendService& service, std::string_view account,
                                      const HttpRequest& request) {
  if (!Wire::IsName(request.idempotencyKey)) {
    throw Refusal::BadRequest("The idempotency key must be 1 to 64 letters, digits, '_', '-' or '.'");
  }
  auto row = service.Db().Query(
      "SELECT fingerprint, answer FROM idempotency_keys WHERE account = ? AND key = ? AND time > ?",
      {account, request.idempotencyKey, Expiry(service)});
  if (!row.Next()) return std::nullopt;
  if (row.Text(0) != Fingerprint(request)) {
    throw Refusal(EStatus::unprocessable, "keyReused", "The idempotency key came with another request");
  }
  return row.Text(1);
}

void RecordAnswer(BackendService& service, std::string_view account, const HttpRequest& request,
                  std::string_view answer) {
  Database& db = service.Db();
  db.Run("DELETE FROM idempotency_keys WHERE time <= ?", {Expiry(service)});
  db.Run("INSERT INTO idempotency_keys VALUES (?, ?, ?, ?, ?)",
         {account, request.idempotencyKey, Fingerprint(request), answer,
          service.Now().time_since_epoch().count()});
}

}  // namespace Chainkeep::Server
