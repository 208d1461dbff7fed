#pragma once

#include "platform/net/wire.h"
#include "server/service/backend_service.h"
#include "server/service/refusal.h"

namespace Chainkeep::Server {

using Wire::Json;

/// What an operation works with. It runs inside a transaction, and throws Refusal or Wire::Error to refuse.
struct Call {
  BackendService& service;
  Database& db;
  std::string_view token;
  std::string account;  ///< The caller's id; empty in the operations that need no session.
  Wire::Value body;
  /// The hash of the request's password, made off the service's thread (BackendService::PasswordWorkFor); or
  /// empty, and the operation makes it.
  std::string_view passwordHash = {};
};

constexpr std::string_view CONTENT_PATH = "/v1/content/files/";
constexpr int MAX_RESULTS = 100;
constexpr int DUNGEON_COUNT = 6;

// accounts.cpp
/// The id of the account whose live session this is.
std::string Authenticate(BackendService& service, std::string_view token);
Json LogInPlayer(const Call& call);
Json SignUpUser(const Call& call);
Json LogInUser(const Call& call);
Json LogOut(const Call& call);
bool HashesPassword(std::string_view path);
/// Empty for a path that hashes no password. Throws as the operation would.
std::optional<PasswordWork> PasswordWorkOf(BackendService& service, std::string_view path,
                                           const Wire::Value& body);

// idempotency.cpp
/// The answer to the caller's earlier change with the request's idempotency key, if one was carried out in
/// the last 24 hours. Throws Refusal if the key is malformed or came with another request.
std::optional<std::string> FindAnswer(BackendService& service, std::string_view account,
                                      const HttpRequest& request);
/// Keeps the answer to a change, in the transaction that made it, and forgets answers past their time.
void RecordAnswer(BackendService& service, std::string_view account, const HttpRequest& request,
                  std::string_view answer);

// title.cpp
std::optional<std::string> FindTitleData(Database& db, std::string_view key);
void StoreTitleData(Database& db, std::string_view key, std::string_view value);
std::string ReadContent(Database& db, std::string_view key);
Json GetTime(const Call& call);
Json GetTitleData(const Call& call);
Json GetTitleNews(const Call& call);
Json GetContentUrl(const Call& call);

// player_data.cpp
Json SetPlayerData(const Call& call);
Json GetPlayerData(const Call& call);
Json SetStatistic(const Call& call);
Json GetLeaderboard(const Call& call);

// economy.cpp
/// Returns the new instance's id.
std::string AddToInventory(BackendService& service, std::string_view account, std::string_view item,
                           int uses);
Json AddCurrency(const Call& call);
Json SubtractCurrency(const Call& call);
Json ListInventory(const Call& call);
Json ConsumeItem(const Call& call);
Json UnlockContainer(const Call& call);

// functions.cpp
/// The title-data key of the floor statistics of a dungeon, counted from 0.
std::string ClimbersKey(int dungeon);
Json UpdateAchieveData(const Call& call);
Json GetEveryonesTowerData(const Call& call);

// objects.cpp
Json SaveObject(const Call& call);
Json FindObjects(const Call& call);

}  // namespace Chainkeep::Server
