/*
 * Turns typed calls on the shared data store into JSON requests and reads the answers back into
 * StoreObjects, ids and user state. Save and Find go out through CallAsPlayer, while signing up,
 * logging in and logging out use the connection directly, because the store's user has a token of
 * its own. Enter sets that token and the user's name together once an answer has been read, and
 * LogOut sends the token and then clears both.
 */
#include "platform/net/data_store_client.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/net/backend_call.h"

namespace Chainkeep {
namespace {

using Wire::Json;
using Wire::Value;

/// In the order of EComparison.
constexpr std::array COMPARISON_NAMES = {"equal", "atLeast", "atMost"};

// Takes either variant, a StoreObject::Field or the value of a condition: the alternative held
// decides the JSON type, so Integers{1, 2} becomes [1, 2].
Json JsonOf(const auto& variant) {
  return std::visit([](const auto& value) { return Json(value); }, variant);
}

// The JSON type picks the alternative: "a" gives a string, [1, 2] gives Integers, and whatever is
// neither text nor array is read as an integer. An empty array gives empty Integers.
StoreObject::Field ReadField(const Value& value) {
  if (value.Raw().is_string()) return value.Text();
  if (!value.Raw().is_array()) return value.Integer();
  StoreObject::Integers integers;
  for (const Value& item : value.Items()) integers.push_back(item.Integer());
  return integers;
}

std::string ReadObjectId(const Value& object) { return object["objectId"].Name(); }

}  // namespace

DataStoreClient::DataStoreClient() : connection(Service<BackendConnection>()) {}

void DataStoreClient::Save(const StoreObject& object, OnBackendResult<std::string> onResult,
                           OnBackendError onError) {
  Json body = {{"className", object.className}, {"fields", Json::object()}};
  if (!object.objectId.empty()) body["objectId"] = object.objectId;
  for (const auto& [name, value] : object.fields) body["fields"][name] = JsonOf(value);
  CallAsPlayer(connection, ChangeRequest("/v1/objects/save", body), ReadObjectId, onResult, onError);
}

void DataStoreClient::Find(const StoreQuery& query, OnBackendResult<std::vector<StoreObject>> onResult,
                           OnBackendError onError) {
  Json body = {{"className", query.className},
               {"where", Json::array()},
               {"descending", query.descending},
               {"limit", query.limit}};
  if (!query.orderBy.empty()) body["orderBy"] = query.orderBy;
  for (const auto& [field, comparison, value] : query.conditions) {
    // The enum's value is the index, so atLeast, which is 1, must stay second in both lists, or
    // queries would change their meaning. Conditions keep the caller's order, which puts the most
    // selective first.
    body["where"].push_back({{"field", field},
                             {"comparison", COMPARISON_NAMES[static_cast<int>(comparison)]},
                             {"value", JsonOf(value)}});
  }
  // Any player may have written the objects, so one that is not of the store's form is left out, and the
  // others are still of use.
  const auto readObjects = [className = query.className](const Value& answer) {
    std::vector<StoreObject> objects;
    for (const Value& item : answer["objects"].Items()) {
      // The try is inside the loop, so of three items with a bad second one, two are returned, and
      // no half-read object is kept. An error in the "objects" list itself is not caught here.
      try {
        // The class name comes from the query, copied into the lambda because `query` may be gone
        // when the answer is read.
        StoreObject object{className, ReadObjectId(item)};
        for (const auto& [name, value] : item["fields"].Members()) {
          object.fields.emplace(name, ReadField(value));
        }
        objects.push_back(std::move(object));
      } catch (const Wire::Error& error) {
        Log::Info("Dropped a found object of another form: {}", error.what());
      }
    }
    return objects;
  };
  CallAsPlayer(connection, PostRequest("/v1/objects/find", body), readObjects, onResult, onError);
}

void DataStoreClient::SignUp(const std::string& userName, const std::string& password,
                             OnBackendResult<> onResult, OnBackendError onError) {
  Enter("/v1/users/signup", userName, password, std::move(onResult), std::move(onError));
}

void DataStoreClient::LogIn(const std::string& userName, const std::string& password,
                            OnBackendResult<> onResult, OnBackendError onError) {
  Enter("/v1/users/login", userName, password, std::move(onResult), std::move(onError));
}

void DataStoreClient::LogOut(OnBackendResult<> onResult, OnBackendError onError) {
  const std::string path = "/v1/users/logout";
  const auto forget = [this, ended = userToken](const Value&) {
    // Another login may finish before this answer comes. If token A is being ended and LogIn has
    // since stored B, the two differ and the new user stays logged in.
    if (userToken != ended) return;
    userToken.clear();
    currentUser.reset();
  };
  const auto reply = ExpectJson(path, forget, std::move(onResult), std::move(onError));
  connection.Send({.path = path, .token = userToken, .body = "{}", .idempotencyKey = NewIdempotencyKey()},
                  [reply, hadUser = currentUser.has_value()](const HttpResponse& response) {
                    // A session that has expired is as good as ended.
                    const bool expired = hadUser && response.status == HttpResponse::UNAUTHORIZED;
                    // Posing as a success with an empty object sends the answer through `forget`,
                    // so the dead token is dropped. Without a user at the time of sending, the
                    // refusal is passed on as it came.
                    reply(expired ? HttpResponse{HttpResponse::OK, "{}"} : response);
                  });
}

void DataStoreClient::Enter(const char* path, const std::string& userName, const std::string& password,
                            OnBackendResult<> onResult, OnBackendError onError) {
  const auto remember = [this, userName](const Value& answer) {
    // The token is read first, so if that throws, the former user and token both stay.
    userToken = ReadToken(answer);
    currentUser = userName;
  };
  connection.Send(ChangeRequest(path, {{"userName", userName}, {"password", password}}),
                  ExpectJson(path, remember, std::move(onResult), std::move(onError)));
}

}  // namespace Chainkeep
