#pragma once

#include "data/backend/tower_record_exchange.h"
#include "data/progress/achieve_data.h"
#include "data/progress/news.h"
#include "framework/core/singleton.h"
#include "platform/net/game_backend_client.h"
#include "platform/storage/record_json.h"

namespace Chainkeep {

/// The form of every per-player value on the backend: {"value": ...}.
template <class T>
struct WrapperForJson {
  T value{};

  CHAINKEEP_PRIVATE_RECORD(WrapperForJson, value)
};

/// The game's calls to the game backend, in the game's own types. A failure is logged, goes to `onError` and
/// is not retried; a value that is absent or unreadable is a failure too. Any callback may be empty.
///
/// GetCurrentTime, AskLatestVersion, SendToBackend and GetDataFromBackend are dropped before the login: they
/// log an error and run neither callback.
class BackendManager : public Tova::Singleton<BackendManager> {
 public:
  using Items = GameBackendClient::Items;

  static constexpr int TOWER_COUNT = 6;

  /// The title-data key of a dungeon's floor statistics; the index counts from 0.
  static std::string ClimbersKey(int towerIndex);
  /// Throws RecordError.
  template <class T>
  static std::vector<T> JSONToArray(std::string_view json) {
    return FromJson<std::vector<T>>(json);
  }

  BackendManager();

  /// The player's public id; empty before the login.
  const std::string& ID() const { return id; }

  /// Logs in with the save record's GUID.
  void LogIn(bool createAccount, OnBackendResult<> onResult = {}, OnBackendError onError = {});
  void GetCurrentTime(OnBackendResult<UtcTime> onResult, OnBackendError onError = {});
  /// Leaves the logging of a failure to `onError`.
  void AskLatestVersion(OnBackendResult<int> onResult, OnBackendError onError);
  void GetNews(OnBackendResult<std::vector<News>> onResult, OnBackendError onError = {});

  /// Keys that the title lacks are left out.
  void GetCommonDatas(const std::vector<std::string>& keys, OnBackendResult<TextsByKey> onResult,
                      OnBackendError onError = {});
  template <class T>
  void GetCommonData(const std::string& key, std::function<void(const std::type_identity_t<T>&)> onResult,
                     OnBackendError onError = {}) {
    const auto read = [key](const TextsByKey& values) { return FromJson<T>(ValueOf(values, key)); };
    GetCommonDatas({key}, Reading<T>(read, std::move(onResult), LoadFailure(onError)), onError);
  }

  void GetAchieveData(OnBackendResult<AchieveData> onResult, OnBackendError onError = {});
  /// Reports that the player has newly reached the floors after `oldFloorIndex`, up to `newFloorIndex`.
  void UpdateAchieveData(int towerIndex, int newFloorIndex, int oldFloorIndex,
                         OnBackendResult<> onResult = {}, OnBackendError onError = {});

  void GetGiftContainers(OnBackendResult<Items> onResult, OnBackendError onError = {});
  /// The inventory without its containers.
  void GetItems(OnBackendResult<Items> onResult, OnBackendError onError = {});
  void UseItem(const std::string& itemInstanceId, OnBackendResult<> onResult = {},
               OnBackendError onError = {});
  /// The result is the items granted.
  void UnpackGift(const std::string& itemInstanceId, OnBackendResult<Items> onResult = {},
                  OnBackendError onError = {});

  // The result of each is the new balance.
  void AddCurrencies(const std::string& currency, int amount, OnBackendResult<int> onResult = {},
                     OnBackendError onError = {});
  void SubtractCurrencies(const std::string& currency, int amount, OnBackendResult<int> onResult = {},
                          OnBackendError onError = {});
  void AddDiamonds(int amount, OnBackendResult<int> onResult = {}, OnBackendError onError = {});
  void SubtractDiamonds(int amount, OnBackendResult<int> onResult = {}, OnBackendError onError = {});
  void AddGolds(int amount, OnBackendResult<int> onResult = {}, OnBackendError onError = {});
  void SubtractGolds(int amount, OnBackendResult<int> onResult = {}, OnBackendError onError = {});

  /// Both go to the world's ITowerRecordExchange, and throw if it has none.
  static void SendEveryonesTowerData(const EveryonesTowerEnemyData& data);
  static void GetEveryonesTowerData(OnBackendResult<ITowerRecordExchange::Records> onResult);

  /// Stores a record under a key that only this player can read.
  template <class T>
  void SendToBackend(const std::string& key, const T& objectToSend, OnBackendResult<> onResult = {},
                     OnBackendError onError = {}) {
    SendText(key, ToJson(WrapperForJson<T>{objectToSend}), std::move(onResult), std::move(onError));
  }
  /// The record's types are checked; what its values mean is the caller's to check.
  template <class T>
  void GetDataFromBackend(const std::string& key,
                          std::function<void(const std::type_identity_t<T>&)> onResult,
                          OnBackendError onError = {}) {
    const auto read = [key](const TextsByKey& values) {
      auto wrapper = FromJson<WrapperForJson<std::optional<T>>>(ValueOf(values, key));
      if (!wrapper.value) throw RecordError(key + " holds no value");
      return *std::move(wrapper.value);
    };
    GetTexts(key, Reading<T>(read, std::move(onResult), LoadFailure(onError)), onError);
  }

 private:
  /// Throws RecordError if there is none.
  static const std::string& ValueOf(const TextsByKey& values, const std::string& key);
  /// Logs a failure to load, then hands it to `onError`.
  static OnBackendError LoadFailure(OnBackendError onError);

  /// A callback for texts that makes a T of them. A RecordError from `read` goes to `onError`.
  template <class T>
  static OnBackendResult<TextsByKey> Reading(auto read, std::function<void(const T&)> onResult,
                                             OnBackendError onError) {
    return [=](const TextsByKey& values) {
      std::optional<T> result;
      try {
        result = read(values);
      } catch (const RecordError& error) {
        if (onError) onError({.call = "stored value", .code = "badValue", .message = error.what()});
      }
      if (result && onResult) onResult(*result);
    };
  }

  bool CheckLoggedIn() const;
  void GetInventory(bool containers, OnBackendResult<Items> onResult, OnBackendError onError);
  void SendText(const std::string& key, std::string text, OnBackendResult<> onResult, OnBackendError onError);
  void GetTexts(const std::string& key, OnBackendResult<TextsByKey> onResult, OnBackendError onError);

  GameBackendClient& client = Service<GameBackendClient>();
  std::vector<std::string> achieveDataKeys;
  std::string id;
};

}  // namespace Chainkeep
