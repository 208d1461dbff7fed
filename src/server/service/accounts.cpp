/*
 * Creates accounts, logs them in and out, and finds the account behind a session token. An account
 * is reached either by a custom id, kept as a digest, or by a user name and password. Both ways
 * end in OpenSession, whose token later requests hand to Authenticate. Password hashing may be
 * done ahead of the request: PasswordWorkOf says what to hash, and the result comes back as the
 * call's passwordHash, which is empty if that was not done.
 */
#include <nlohmann/json.hpp>

#include "server/service/operations.h"
#include "server/service/secrets.h"

namespace Chainkeep::Server {
namespace {

// Counted from the login; using a session does not prolong it.
constexpr std::chrono::hours SESSION_LIFE{24};
constexpr int MAX_SESSIONS_PER_ACCOUNT = 8;
constexpr int TOKEN_BYTES = 32;
// Limits custom ids as well as passwords.
constexpr std::size_t MAX_SECRET_BYTES = 128;
constexpr std::size_t MIN_PASSWORD_BYTES = 8;
constexpr std::size_t MAX_USER_NAME_BYTES = 64;

// One id space for both kinds of account, as the query looks through the whole table.
std::string NewAccountId(const Call& call) {
  return call.service.NewId("SELECT 1 FROM accounts WHERE id = ?");
}

/// Returns the token, of which the database keeps only the digest.
std::string OpenSession(const Call& call, std::string_view account) {
  const auto now = call.service.Now().time_since_epoch();
  std::string token = RandomHex(TOKEN_BYTES);
  // Logins are open calls, for which Dispatch takes no hold. With this one, logins to the same
  // account take turns and the limit below holds.
  call.db.Hold(account);
  // Clears the expired sessions of all accounts, not just this one.
  call.db.Run("DELETE FROM sessions WHERE expires <= ?", {now.count()});
  call.db.Run("INSERT INTO sessions VALUES (?, ?, ?)",
              {Digest(token), account, (now + SESSION_LIFE).count()});
  // Skipping the 8 highest rowids finds the ninth: with rowids 1 to 9 that is 1, and it goes. With
  // 8 sessions or fewer the subquery is null, the comparison is not true, and nothing is deleted.
  call.db.Run(
      "DELETE FROM sessions WHERE account = ?1 AND rowid <="
      " (SELECT rowid FROM sessions WHERE account = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
      {account, MAX_SESSIONS_PER_ACCOUNT});
  return token;
}

// Holds references, not copies, so it may be used only while the request's body exists.
struct Credentials {
  const std::string& name;
  const std::string& password;
};

Credentials SignUpCredentials(const Wire::Value& body) {
  return {body["userName"].PlainText(1, MAX_USER_NAME_BYTES),
          body["password"].Text(MIN_PASSWORD_BYTES, MAX_SECRET_BYTES)};
}

// Has no lower limits, unlike signing up, so a password of 3 bytes is answered as a wrong one and
// not as a malformed request.
Credentials LogInCredentials(const Wire::Value& body) {
  return {body["userName"].PlainText(0, MAX_USER_NAME_BYTES), body["password"].Text(0, MAX_SECRET_BYTES)};
}

bool IsNameTaken(Database& db, std::string_view name) {
  return db.Integer("SELECT 1 FROM accounts WHERE user_name = ?", {name}).has_value();
}

/// Empty where there is no such account, or it has no password.
std::string StoredHash(Database& db, std::string_view name) {
  return db.Text("SELECT password_hash FROM accounts WHERE user_name = ?", {name}).value_or("");
}

}  // namespace

// Checks the expiry itself, because expired rows stay in the table until some account next logs
// in.
std::string Authenticate(BackendService& service, std::string_view token) {
  auto account = service.Db().Text("SELECT account FROM sessions WHERE token_digest = ? AND expires > ?",
                                   {Digest(token), service.Now().time_since_epoch().count()});
  if (!account)
    throw Refusal(EStatus::unauthorized, "noSession", "Not logged in, or the session has expired");
  return *std::move(account);
}

Json LogInPlayer(const Call& call) {
  const std::string digest = Digest(call.body["customId"].Text(1, MAX_SECRET_BYTES));
  const bool mayCreate = call.body["createAccount"].Flag();
  auto account = call.db.Text("SELECT id FROM accounts WHERE custom_digest = ?", {digest});
  const bool isNew = !account;
  if (isNew) {
    // The flag matters only for an unknown id; an existing account is logged in whatever it says.
    if (!mayCreate) throw Refusal(EStatus::notFound, "accountNotFound", "There is no such account");
    account = NewAccountId(call);
    call.db.Run("INSERT INTO accounts (id, custom_digest) VALUES (?, ?)", {*account, digest});
  }
  return {{"playerId", *account}, {"newlyCreated", isNew}, {"token", OpenSession(call, *account)}};
}

Json SignUpUser(const Call& call) {
  const auto [name, password] = SignUpCredentials(call.body);
  // Asked again although PasswordWorkOf has asked, since the name may have been taken while the
  // password was being hashed.
  if (IsNameTaken(call.db, name)) throw Refusal(EStatus::conflict, "nameTaken", "That user name is taken");
  const std::string hash =
      call.passwordHash.empty() ? HashPassword(password) : std::string(call.passwordHash);
  const std::string account = NewAccountId(call);
  call.db.Run("INSERT INTO accounts (id, user_name, password_hash) VALUES (?, ?, ?)", {account, name, hash});
  return {{"token", OpenSession(call, account)}};
}

Json LogInUser(const Call& call) {
  const auto [name, password] = LogInCredentials(call.body);
  // Empty for an unknown name, which the check below has to refuse: account.value() further down
  // relies on the row being there.
  const std::string stored = StoredHash(call.db, name);
  // A hash made beforehand was made with the salt stored then: if the account has changed since, it fails.
  if (!(call.passwordHash.empty() ? MatchesPassword(stored, password)
                                  : IsSameHash(call.passwordHash, stored))) {
    throw Refusal(EStatus::forbidden, "wrongPassword", "The user name or the password is wrong");
  }
  const auto account = call.db.Text("SELECT id FROM accounts WHERE user_name = ?", {name});
  return {{"token", OpenSession(call, account.value())}};
}

// BackendService asks this before it parses a body for password work, so a path handled in
// PasswordWorkOf must be listed here too.
bool HashesPassword(std::string_view path) { return path == "/v1/users/signup" || path == "/v1/users/login"; }

std::optional<PasswordWork> PasswordWorkOf(BackendService& service, std::string_view path,
                                           const Wire::Value& body) {
  if (path == "/v1/users/signup") {
    const auto [name, password] = SignUpCredentials(body);
    // A taken name is refused without a hash, so none is made.
    if (IsNameTaken(service.Db(), name)) return {};
    return PasswordWork{password, NewPasswordSalt()};
  }
  if (path == "/v1/users/login") {
    const auto [name, password] = LogInCredentials(body);
    // Hashing with the stored salt gives the stored hash again if the password is right, which is
    // what LogInUser compares. An unknown name also yields work, with whatever salt SaltOf gives
    // for an empty hash.
    return PasswordWork{password, SaltOf(StoredHash(service.Db(), name))};
  }
  return {};
}

// Ends only the session of this token; the account's other sessions go on.
Json LogOut(const Call& call) {
  call.db.Run("DELETE FROM sessions WHERE token_digest = ?", {Digest(call.token)});
  return Json::object();
}

}  // namespace Chainkeep::Server
