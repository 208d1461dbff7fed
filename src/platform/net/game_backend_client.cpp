/*
 * Gives each operation of the game backend a typed method, which builds a JSON request and names
 * the reader that turns the answer into a C++ value. Most methods hand both to CallAsPlayer, with
 * PostRequest for reads and ChangeRequest for whatever alters the player's state. LogIn, Download
 * and ExecuteFunction talk to the connection themselves, since they need another way in, raw bytes
 * or a ready-made JSON text. The class holds no state but the reference to the connection, which
 * also knows whether the player is logged in.
 */
#include "platform/net/game_backend_client.h"

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/net/backend_call.h"

namespace Chainkeep {
namespace {

using Wire::Json;
using Wire::Value;

/// The last moment of the year 9999.
constexpr std::int64_t MAX_TIME_MS = 253'402'300'799'999;

// The time is in milliseconds since the start of 1970, so 86,400,000 is the start of 2 January
// 1970. The bounds keep out times before 1970 and years of more than four digits. News items use
// this reader too, as they carry their own "time".
UtcTime ReadTime(const Value& answer) {
  return UtcTime(std::chrono::milliseconds(answer["time"].Integer(0, MAX_TIME_MS)));
}

LoginResult ReadLogin(const Value& answer) {
  // The result is dropped on purpose: the call is here for its check, so that an answer without a
  // usable token does not count as a login. The token itself does not become part of the
  // LoginResult.
  ReadToken(answer);
  return {answer["playerId"].Name(), answer["newlyCreated"].Flag()};
}

// Serves both title data and player data. Nothing is caught here, so a value that cannot be read
// as text fails the whole answer instead of leaving a gap that would look like a missing key.
TextsByKey ReadValues(const Value& answer) {
  TextsByKey values;
  for (const auto& [key, value] : answer["values"].Members()) values.emplace(key, value.Text());
  return values;
}

TitleNewsItem ReadNewsItem(const Value& item) {
  return {item["newsId"].Name(), item["title"].Text(), item["body"].Text(), ReadTime(item)};
}

InventoryItem ReadItem(const Value& item) {
  // The 0 is the lowest count accepted.
  return {item["itemInstanceId"].Name(), item["itemId"].Name(), item["displayName"].Text(),
          item["remainingUses"].Int(0)};
}

LeaderboardEntry ReadEntry(const Value& entry) {
  // A statistic may be negative, so "value" has no lower bound, while "position" starts at 0: the
  // entry with position 2 is third.
  return {entry["playerId"].Name(), entry["value"].Int(), entry["position"].Int(0)};
}

int ReadBalance(const Value& answer) { return answer["balance"].Int(0); }
std::string ReadUrl(const Value& answer) { return answer["url"].Text(); }
// The answer is parsed and written out again, so the caller gets the same JSON content, though
// spacing may differ from what the server sent.
std::string ReadJsonText(const Value& answer) { return Wire::Dump(answer.Raw()); }

}  // namespace

std::string LoginResult::ToJson() const {
  return Wire::Dump({{"playerId", playerId}, {"newlyCreated", newlyCreated}});
}

GameBackendClient::GameBackendClient() : connection(Service<BackendConnection>()) {}

void GameBackendClient::LogIn(std::string customId, bool createAccount, OnBackendResult<LoginResult> onResult,
                              OnBackendError onError) {
  // There is no player to call as yet, so this goes to the connection's own login and not through
  // CallAsPlayer.
  connection.LogIn(std::move(customId), createAccount,
                   Expect(BackendConnection::LOGIN_PATH, ReadLogin, onResult, onError));
}

void GameBackendClient::GetTime(OnBackendResult<UtcTime> onResult, OnBackendError onError) {
  // Json::object() makes the body {}, whereas a default Json would be null.
  CallAsPlayer(connection, PostRequest("/v1/time", Json::object()), ReadTime, onResult, onError);
}

void GameBackendClient::GetTitleData(const std::vector<std::string>& keys,
                                     OnBackendResult<TextsByKey> onResult, OnBackendError onError) {
  // The nested braces make a JSON object, not an array: keys a and b are sent as {"keys": ["a",
  // "b"]}.
  CallAsPlayer(connection, PostRequest("/v1/title/data", {{"keys", keys}}), ReadValues, onResult, onError);
}

void GameBackendClient::GetTitleNews(OnBackendResult<std::vector<TitleNewsItem>> onResult,
                                     OnBackendError onError) {
  CallAsPlayer(connection, PostRequest("/v1/title/news", Json::object()), ListOf("news", ReadNewsItem),
               onResult, onError);
}

void GameBackendClient::GetContentUrl(const std::string& key, OnBackendResult<std::string> onResult,
                                      OnBackendError onError) {
  CallAsPlayer(connection, PostRequest("/v1/content/url", {{"key", key}}), ReadUrl, onResult, onError);
}

void GameBackendClient::Download(const std::string& url, OnBackendResult<std::string> onResult,
                                 OnBackendError onError) {
  // The body is a file's bytes, not JSON, so it bypasses Expect and is handed over untouched. Only
  // the status OK counts as success. The callbacks and the address are captured by value because
  // the answer comes after this method has returned, and each callback is tested because it may be
  // empty.
  const auto reply = [=](const HttpResponse& response) {
    const bool arrived = response.status == HttpResponse::OK;
    if (arrived && onResult) onResult(response.body);
    if (!arrived && onError) onError(ErrorOf(url, response));
  };
  // Anything but a path could lead the player's token to another host.
  if (!url.starts_with('/')) {
    // HttpTransport joins its root and the path as plain text, so a text without the leading slash
    // could run on into the host name: "host" and "2/a" would make "host2/a". The refusal goes
    // through `reply` like a real answer, and as its status is not OK, the caller hears of it
    // through onError.
    return connection.AnswerLocally({HttpResponse::NO_ANSWER, "The address is not on the backend"}, reply);
  }
  connection.SendAsPlayer({.method = EHttpMethod::get, .path = url}, reply);
}

void GameBackendClient::UpdatePlayerData(const TextsByKey& values, EDataPermission permission,
                                         OnBackendResult<> onResult, OnBackendError onError) {
  CallAsPlayer(connection,
               ChangeRequest("/v1/data/set",
                             {{"values", values}, {"public", permission == EDataPermission::everyone}}),
               onResult, onError);
}

void GameBackendClient::GetPlayerData(const std::string& playerId, const std::vector<std::string>& keys,
                                      OnBackendResult<TextsByKey> onResult, OnBackendError onError) {
  Json body = {{"keys", keys}};
  // For oneself the id is left out, not sent empty: asking for one's own "level" sends just
  // {"keys": ["level"]}. An empty key list is still sent, as [].
  if (!playerId.empty()) body["playerId"] = playerId;
  CallAsPlayer(connection, PostRequest("/v1/data/get", body), ReadValues, onResult, onError);
}

void GameBackendClient::AddCurrency(const std::string& currency, int amount, OnBackendResult<int> onResult,
                                    OnBackendError onError) {
  CallAsPlayer(connection, ChangeRequest("/v1/currency/add", {{"currency", currency}, {"amount", amount}}),
               ReadBalance, onResult, onError);
}

void GameBackendClient::SubtractCurrency(const std::string& currency, int amount,
                                         OnBackendResult<int> onResult, OnBackendError onError) {
  CallAsPlayer(connection,
               ChangeRequest("/v1/currency/subtract", {{"currency", currency}, {"amount", amount}}),
               ReadBalance, onResult, onError);
}

void GameBackendClient::GetInventory(OnBackendResult<Items> onResult, OnBackendError onError) {
  CallAsPlayer(connection, PostRequest("/v1/inventory/list", Json::object()), ListOf("items", ReadItem),
               onResult, onError);
}

void GameBackendClient::ConsumeItem(const std::string& itemInstanceId, int count, OnBackendResult<> onResult,
                                    OnBackendError onError) {
  CallAsPlayer(connection,
               ChangeRequest("/v1/inventory/consume", {{"itemInstanceId", itemInstanceId}, {"count", count}}),
               onResult, onError);
}

void GameBackendClient::UnlockContainer(const std::string& itemInstanceId, OnBackendResult<Items> onResult,
                                        OnBackendError onError) {
  // Read with the same reader and list name as GetInventory, so a change to ReadItem affects both.
  CallAsPlayer(connection, ChangeRequest("/v1/inventory/unlock", {{"itemInstanceId", itemInstanceId}}),
               ListOf("items", ReadItem), onResult, onError);
}

void GameBackendClient::UpdateStatistic(const std::string& name, int value, OnBackendResult<> onResult,
                                        OnBackendError onError) {
  CallAsPlayer(connection, ChangeRequest("/v1/statistics/set", {{"name", name}, {"value", value}}), onResult,
               onError);
}

void GameBackendClient::GetLeaderboardAroundPlayer(const std::string& name, int maxEntries,
                                                   OnBackendResult<std::vector<LeaderboardEntry>> onResult,
                                                   OnBackendError onError) {
  CallAsPlayer(connection, PostRequest("/v1/statistics/around", {{"name", name}, {"limit", maxEntries}}),
               ListOf("entries", ReadEntry), onResult, onError);
}

void GameBackendClient::ExecuteFunction(const std::string& name, std::string parameterJson,
                                        OnBackendResult<std::string> onResult, OnBackendError onError) {
  // The path serves both the request and Expect, so it is copied and not moved into the request.
  // The caller's text becomes the body as it stands, which is why the request is put together by
  // hand and why the text must already be JSON.
  const std::string path = "/v1/functions/" + name;
  // A function may change anything, so each is sent as a change.
  connection.SendAsPlayer(
      {.path = path, .body = std::move(parameterJson), .idempotencyKey = NewIdempotencyKey()},
      Expect(path, ReadJsonText, onResult, onError));
}

}  // namespace Chainkeep
