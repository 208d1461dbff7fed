#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "platform/net/backend_connection.h"

namespace Chainkeep {

/// An object of the shared data store. Every player can read it; only its owner can overwrite it.
struct StoreObject {
  using Integers = std::vector<std::int64_t>;
  using Field = std::variant<std::int64_t, std::string, Integers>;

  std::string className;
  std::string objectId;  ///< Empty for an object that is yet to be created.
  std::map<std::string, Field> fields;

  /// Null if the field is absent or of another type, as it may be in a stranger's object.
  template <class T>
  const T* Find(const std::string& name) const {
    const auto field = fields.find(name);
    return field == fields.end() ? nullptr : std::get_if<T>(&field->second);
  }
};

struct StoreQuery {
  enum class EComparison { equal, atLeast, atMost };

  struct Condition {
    std::string field;
    EComparison comparison = EComparison::equal;
    std::variant<std::int64_t, std::string> value;
  };

  std::string className;
  std::vector<Condition> conditions;  ///< At most 4. The most selective should come first.
  std::string orderBy;                ///< A field, or empty. Among equals the latest write comes first.
  bool descending = false;
  int limit = 100;  ///< At most 100.
};

/// The data store's operations, typed. Objects are saved and found as the player who is logged in to the
/// game backend; the store's named users are accounts apart from that. A world service.
class DataStoreClient {
 public:
  DataStoreClient();

  /// Creates the object, or overwrites the one with its id. The result is the id that it is stored under: a
  /// new one if the store does not know the given one.
  void Save(const StoreObject& object, OnBackendResult<std::string> onResult, OnBackendError onError);
  void Find(const StoreQuery& query, OnBackendResult<std::vector<StoreObject>> onResult,
            OnBackendError onError);

  /// Creates a user, who becomes the current one.
  void SignUp(const std::string& userName, const std::string& password, OnBackendResult<> onResult,
              OnBackendError onError);
  void LogIn(const std::string& userName, const std::string& password, OnBackendResult<> onResult,
             OnBackendError onError);
  void LogOut(OnBackendResult<> onResult, OnBackendError onError);
  /// The name of the user who is logged in.
  const std::optional<std::string>& CurrentUser() const { return currentUser; }

 private:
  void Enter(const char* path, const std::string& userName, const std::string& password,
             OnBackendResult<> onResult, OnBackendError onError);

  BackendConnection& connection;
  std::optional<std::string> currentUser;
  std::string userToken;
};

}  // namespace Chainkeep
