/*
 * Publishes a tower run and fetches those of neighbouring players through chained calls to the
 * game backend. Send updates the ranking statistic and then the player's record. Get asks for the
 * leaderboard around the player, passes the ids found there to a server function and decodes its
 * answer.
 */
#include "devtools/tower_tests/backend_everyones_tower_data_controller.h"

#include "data/backend/backend_manager.h"
#include "data/save/record_codec.h"

namespace Chainkeep {
namespace {

using Controller = BackendEveryonesTowerDataController;

constexpr int MAX_NEIGHBOURS = 100;

GameBackendClient& Client() { return Service<GameBackendClient>(); }

void LogReport(const BackendError& error) { Log::Warning("{}", error.Report()); }

/// Throws RecordError unless it is an array of texts.
Controller::Records DecodeRecords(const std::string& json) {
  Controller::Records records;
  // A bad text costs only its own record, while a bad array throws out of this function and fails
  // the whole fetch.
  for (const std::string& text : BackendManager::JSONToArray<std::string>(json)) {
    try {
      records.push_back(DecodeTowerRun(text));
    } catch (const RecordError& error) {
      Log::Warning("Left out a tower record: {}", error.what());
    }
  }
  return records;
}

}  // namespace

void Controller::Send(const EveryonesTowerEnemyData& data) {
  // The text is encoded now and kept in the callback, which may run after `data` is gone.
  const auto writeRecord = [text = EncodeTowerRun(data)] {
    Client().UpdatePlayerData({{USER_DATA_KEY, text}}, EDataPermission::everyone, {}, LogReport);
  };
  // The record is written only once the statistic has been accepted. If the record then fails, the
  // new rank stands beside the old record.
  Client().UpdateStatistic(STATISTICS_KEY, data.rank, writeRecord, LogReport);
}

void Controller::Get(OnBackendResult<Records> resultCallback, OnBackendError errorCallback) {
  const auto deliver = [=](const std::string& json) {
    // Lets resultCallback run outside the try block, so that a RecordError thrown by the receiver
    // is not reported as a bad answer.
    std::optional<Records> records;
    try {
      records = DecodeRecords(json);
    } catch (const RecordError& error) {
      if (errorCallback) errorCallback({GET_DATA_FUNCTION_NAME, 0, "badValue", error.what()});
    }
    if (records) resultCallback(*records);
  };
  const auto fetchRecords = [=](const std::vector<LeaderboardEntry>& entries) {
    WrapperForJson<std::vector<std::string>> ids;
    for (const LeaderboardEntry& entry : entries) ids.value.push_back(entry.playerId);
    Client().ExecuteFunction(GET_DATA_FUNCTION_NAME, ToJson(ids), deliver, errorCallback);
  };
  Client().GetLeaderboardAroundPlayer(STATISTICS_KEY, MAX_NEIGHBOURS, fetchRecords, errorCallback);
}

}  // namespace Chainkeep
