/*
 * Wraps the backend client so that answers arrive as the game's types. LoggingError, LoggingReport
 * and LoadFailure put logging around a failure callback, while Reading parses texts and turns a
 * RecordError into a failure. The parsing steps may therefore throw, as long as they run inside
 * Reading. LogIn stores the player id that GetTexts needs later, and a call that finds no login
 * returns before it reaches the client.
 */
#include "data/backend/backend_manager.h"

#include "data/save/save_data.h"
#include "platform/core/log.h"
#include "platform/storage/parse_number.h"

namespace Chainkeep {
namespace {

constexpr const char* DIAMONDS = "GM";
constexpr const char* GOLDS = "GL";
constexpr const char* LATEST_VERSION_KEY = "latestVersion";
// An item counts as a container if its id holds this text anywhere, in exactly this case.
constexpr std::string_view CONTAINER_MARK = "Container";

struct DungeonAchievementUpdate {
  int towerIndex = 0;
  int startFloor = 0;
  int endFloor = 0;
};
CHAINKEEP_RECORD(DungeonAchievementUpdate, towerIndex, startFloor, endFloor)

struct NewsBodyFromJson {
  std::string body;
  std::string image;
  int golds = 0;
  int diamonds = 0;
};
CHAINKEEP_RECORD(NewsBodyFromJson, body, image, golds, diamonds)

/// For the failures that count as errors; the others only have their report logged.
OnBackendError LoggingError(const char* headline, OnBackendError onError) {
  // Captures by value, since the answer may come when the caller's parameters are gone.
  return [=](const BackendError& error) {
    Log::Error("{}", headline);
    Log::Error("{}", error.Report());
    if (onError) onError(error);
  };
}

OnBackendError LoggingReport(OnBackendError onError) {
  return [=](const BackendError& error) {
    Log::Info("{}", error.Report());
    if (onError) onError(error);
  };
}

OnBackendResult<TextsByKey> LoggingLoaded(OnBackendResult<TextsByKey> onResult) {
  return [=](const TextsByKey& values) {
    Log::Info("loaded!");
    // Calling an empty std::function throws, hence this check here and in the other wrappers.
    if (onResult) onResult(values);
  };
}

News ToNews(const TitleNewsItem& item) {
  NewsBodyFromJson parsed;
  try {
    // A throw comes before the assignment, so a notice in plain text keeps the defaults: no image
    // key and no gifts.
    parsed = FromJson<NewsBodyFromJson>(item.body);
  } catch (const RecordError&) {
    parsed.body = item.body;  // One notice in plain text must not cost the player the whole list.
  }
  // Negative gifts are raised to 0: -5 becomes 0, while 20 stays 20.
  return {.id = item.newsId,
          .title = item.title,
          .body = parsed.body,
          .imageKey = parsed.image,
          .giftDiamonds = std::max(parsed.diamonds, 0),
          .giftGolds = std::max(parsed.golds, 0),
          .timestamp = item.timestamp};
}

}  // namespace

std::string BackendManager::ClimbersKey(int towerIndex) {
  // Index 0 gives "tower1climbers" and index 5 gives "tower6climbers".
  return fmt::format("tower{}climbers", towerIndex + 1);
}

BackendManager::BackendManager() {
  // The order matters: GetAchieveData fills towersClimbers in the order of these keys, so entry i
  // belongs to tower i.
  for (int tower = 0; tower < TOWER_COUNT; ++tower) achieveDataKeys.push_back(ClimbersKey(tower));
}

void BackendManager::LogIn(bool createAccount, OnBackendResult<> onResult, OnBackendError onError) {
  Log::Info("start to log in...");
  const auto loggedIn = [this, onResult](const LoginResult& result) {
    Log::Info("Logged in!\nID: {}", result.playerId);
    // Set before onResult runs, so that the callback can already use ID().
    id = result.playerId;
    if (onResult) onResult();
  };
  client.LogIn(SaveData::Data().Guid(), createAccount, loggedIn,
               LoggingError("error logging in...", onError));
}

void BackendManager::GetCurrentTime(OnBackendResult<UtcTime> onResult, OnBackendError onError) {
  if (CheckLoggedIn()) client.GetTime(onResult, LoggingError("error getting current time...", onError));
}

void BackendManager::AskLatestVersion(OnBackendResult<int> onResult, OnBackendError onError) {
  if (!CheckLoggedIn()) return;
  // Throws for a missing key as well as for text that is not a number. Reading catches the
  // RecordError and passes it to onError.
  const auto read = [](const TextsByKey& values) {
    const auto version = ParseNumber<int>(ValueOf(values, LATEST_VERSION_KEY));
    if (!version) throw RecordError("the latest version is not a number");
    return *version;
  };
  client.GetTitleData({LATEST_VERSION_KEY}, Reading(read, onResult, onError), onError);
}

void BackendManager::GetNews(OnBackendResult<std::vector<News>> onResult, OnBackendError onError) {
  const auto convert = [onResult](const std::vector<TitleNewsItem>& items) {
    std::vector<News> news;
    std::ranges::transform(items, std::back_inserter(news), ToNews);
    if (onResult) onResult(news);
  };
  client.GetTitleNews(convert, LoggingReport(onError));
}

void BackendManager::GetCommonDatas(const std::vector<std::string>& keys,
                                    OnBackendResult<TextsByKey> onResult, OnBackendError onError) {
  client.GetTitleData(keys, LoggingLoaded(onResult), LoadFailure(onError));
}

void BackendManager::GetAchieveData(OnBackendResult<AchieveData> onResult, OnBackendError onError) {
  // One absent or malformed entry fails the whole read, so the caller gets a list with an entry
  // for each tower or no list at all.
  const auto read = [this](const TextsByKey& values) {
    AchieveData data;
    for (const std::string& key : achieveDataKeys) {
      data.towersClimbers.push_back({JSONToArray<int>(ValueOf(values, key))});
    }
    return data;
  };
  // The two failure paths are wrapped separately. GetCommonDatas adds LoadFailure itself, so it
  // gets the bare onError, while Reading does no logging and gets the wrapped one. Passing the
  // wrapped one to both would log a failed request twice.
  GetCommonDatas(achieveDataKeys, Reading(read, onResult, LoadFailure(onError)), onError);
}

void BackendManager::UpdateAchieveData(int towerIndex, int newFloorIndex, int oldFloorIndex,
                                       OnBackendResult<> onResult, OnBackendError onError) {
  const auto updated = [onResult](const std::string& result) {
    Log::Info("{}", result);
    if (onResult) onResult();
  };
  // The range starts one past the old floor: a climb from 3 to 5 is sent as 4 to 5, so the old
  // floor is not counted again.
  const DungeonAchievementUpdate update{towerIndex, oldFloorIndex + 1, newFloorIndex};
  client.ExecuteFunction("updateAchieveData", ToJson(update), updated, LoggingReport(onError));
}

void BackendManager::GetGiftContainers(OnBackendResult<Items> onResult, OnBackendError onError) {
  GetInventory(true, onResult, onError);
}

void BackendManager::GetItems(OnBackendResult<Items> onResult, OnBackendError onError) {
  GetInventory(false, onResult, onError);
}

void BackendManager::UseItem(const std::string& itemInstanceId, OnBackendResult<> onResult,
                             OnBackendError onError) {
  // Each call uses up one unit of the item.
  client.ConsumeItem(itemInstanceId, 1, onResult, LoggingReport(onError));
}

void BackendManager::UnpackGift(const std::string& itemInstanceId, OnBackendResult<Items> onResult,
                                OnBackendError onError) {
  client.UnlockContainer(itemInstanceId, onResult, LoggingReport(onError));
}

void BackendManager::AddCurrencies(const std::string& currency, int amount, OnBackendResult<int> onResult,
                                   OnBackendError onError) {
  client.AddCurrency(currency, amount, onResult, LoggingReport(onError));
}

void BackendManager::SubtractCurrencies(const std::string& currency, int amount,
                                        OnBackendResult<int> onResult, OnBackendError onError) {
  client.SubtractCurrency(currency, amount, onResult, LoggingReport(onError));
}

void BackendManager::AddDiamonds(int amount, OnBackendResult<int> onResult, OnBackendError onError) {
  AddCurrencies(DIAMONDS, amount, onResult, onError);
}

void BackendManager::SubtractDiamonds(int amount, OnBackendResult<int> onResult, OnBackendError onError) {
  SubtractCurrencies(DIAMONDS, amount, onResult, onError);
}

void BackendManager::AddGolds(int amount, OnBackendResult<int> onResult, OnBackendError onError) {
  AddCurrencies(GOLDS, amount, onResult, onError);
}

void BackendManager::SubtractGolds(int amount, OnBackendResult<int> onResult, OnBackendError onError) {
  SubtractCurrencies(GOLDS, amount, onResult, onError);
}

void BackendManager::SendEveryonesTowerData(const EveryonesTowerEnemyData& data) {
  Service<ITowerRecordExchange>().Send(data);
}

void BackendManager::GetEveryonesTowerData(OnBackendResult<ITowerRecordExchange::Records> onResult) {
  Service<ITowerRecordExchange>().Get(std::move(onResult), {});
}

const std::string& BackendManager::ValueOf(const TextsByKey& values, const std::string& key) {
  const auto found = values.find(key);
  if (found == values.end()) throw RecordError(key + " is not on the backend");
  // This refers into the map that was passed in, so it is valid only as long as that map; the
  // callers parse it at once.
  return found->second;
}

OnBackendError BackendManager::LoadFailure(OnBackendError onError) {
  return LoggingError("error loading...", std::move(onError));
}

bool BackendManager::CheckLoggedIn() const {
  // The refusal is only logged here. The callers simply return, so neither of their callbacks
  // hears of it.
  if (!client.IsLoggedIn()) Log::Error("Not logged in!");
  return client.IsLoggedIn();
}

void BackendManager::GetInventory(bool containers, OnBackendResult<Items> onResult, OnBackendError onError) {
  // The whole inventory is fetched and split here. With containers true, an item without the mark
  // is erased (false != true); with containers false, an item that has it is erased.
  const auto filter = [=](Items items) {
    std::erase_if(items, [=](const InventoryItem& item) {
      return (item.itemId.find(CONTAINER_MARK) != std::string::npos) != containers;
    });
    if (onResult) onResult(items);
  };
  client.GetInventory(filter, LoggingReport(onError));
}

void BackendManager::SendText(const std::string& key, std::string text, OnBackendResult<> onResult,
                              OnBackendError onError) {
  if (!CheckLoggedIn()) return;
  const auto saved = [onResult] {
    if (onResult) onResult();
    Log::Info("Saved!");
  };
  client.UpdatePlayerData({{key, std::move(text)}}, EDataPermission::ownerOnly, saved,
                          LoggingError("error sending data...", onError));
}

void BackendManager::GetTexts(const std::string& key, OnBackendResult<TextsByKey> onResult,
                              OnBackendError onError) {
  // Reads with the id that LogIn stored, which is empty until then, so the login is checked first.
  if (CheckLoggedIn()) client.GetPlayerData(id, {key}, LoggingLoaded(onResult), LoadFailure(onError));
}

}  // namespace Chainkeep
