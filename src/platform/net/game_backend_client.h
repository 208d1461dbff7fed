#pragma once

#include <map>
#include <vector>

#include "platform/net/backend_connection.h"

namespace Chainkeep {

using TextsByKey = std::map<std::string, std::string>;

struct LoginResult {
  std::string playerId;  ///< Public: other players may see it.
  bool newlyCreated = false;

  std::string ToJson() const;
};

struct TitleNewsItem {
  std::string newsId;
  std::string title;
  std::string body;
  UtcTime timestamp;
};

struct InventoryItem {
  std::string itemInstanceId;
  std::string itemId;
  std::string displayName;
  int remainingUses = 0;
};

struct LeaderboardEntry {
  std::string playerId;
  int value = 0;
  int position = 0;  ///< 0 is the best.
};

enum class EDataPermission { ownerOnly, everyone };

/// The game backend's operations, typed: login, title data and news, content, per-player data, currencies,
/// inventory, statistics and server functions. All but LogIn need a login. A world service.
class GameBackendClient {
 public:
  using Items = std::vector<InventoryItem>;

  GameBackendClient();

  /// `customId` is the player's only credential: never log it.
  void LogIn(std::string customId, bool createAccount, OnBackendResult<LoginResult> onResult,
             OnBackendError onError);
  bool IsLoggedIn() const { return connection.IsLoggedIn(); }

  void GetTime(OnBackendResult<UtcTime> onResult, OnBackendError onError);
  /// Keys that the title lacks are left out of the result.
  void GetTitleData(const std::vector<std::string>& keys, OnBackendResult<TextsByKey> onResult,
                    OnBackendError onError);
  /// Newest first.
  void GetTitleNews(OnBackendResult<std::vector<TitleNewsItem>> onResult, OnBackendError onError);
  /// The result is an address for Download.
  void GetContentUrl(const std::string& key, OnBackendResult<std::string> onResult, OnBackendError onError);
  /// The result is the file's bytes.
  void Download(const std::string& url, OnBackendResult<std::string> onResult, OnBackendError onError);

  /// Writes all of the values or none, and leaves the player's other keys alone.
  void UpdatePlayerData(const TextsByKey& values, EDataPermission permission, OnBackendResult<> onResult,
                        OnBackendError onError);
  /// An empty `playerId` means oneself, and no `keys` means all. Of another player only public keys come.
  void GetPlayerData(const std::string& playerId, const std::vector<std::string>& keys,
                     OnBackendResult<TextsByKey> onResult, OnBackendError onError);

  /// The result is the new balance. Only a backend in developer mode adds.
  void AddCurrency(const std::string& currency, int amount, OnBackendResult<int> onResult,
                   OnBackendError onError);
  void SubtractCurrency(const std::string& currency, int amount, OnBackendResult<int> onResult,
                        OnBackendError onError);

  void GetInventory(OnBackendResult<Items> onResult, OnBackendError onError);
  void ConsumeItem(const std::string& itemInstanceId, int count, OnBackendResult<> onResult,
                   OnBackendError onError);
  /// The result is the items granted.
  void UnlockContainer(const std::string& itemInstanceId, OnBackendResult<Items> onResult,
                       OnBackendError onError);

  void UpdateStatistic(const std::string& name, int value, OnBackendResult<> onResult,
                       OnBackendError onError);
  /// Highest value first; `maxEntries` is at most 100.
  void GetLeaderboardAroundPlayer(const std::string& name, int maxEntries,
                                  OnBackendResult<std::vector<LeaderboardEntry>> onResult,
                                  OnBackendError onError);

  /// Runs a server function. The parameter and the result are JSON texts.
  void ExecuteFunction(const std::string& name, std::string parameterJson,
                       OnBackendResult<std::string> onResult, OnBackendError onError);

 private:
  BackendConnection& connection;
};

}  // namespace Chainkeep
