#pragma once

#include "data/backend/tower_record_exchange.h"

namespace Chainkeep {

/// Exchanges tower runs without the data store: a statistic ranks the players, each keeps one public record,
/// and a server function gathers those of a player's neighbours. The game itself does not use it.
class BackendEveryonesTowerDataController final : public ITowerRecordExchange {
 public:
  static constexpr const char *STATISTICS_KEY = "PowerForEveryonesTower",
                              *USER_DATA_KEY = "EveryonesTowerData",
                              *GET_DATA_FUNCTION_NAME = "getEveryonesTowerData";

  /// A failure is only logged.
  void Send(const EveryonesTowerEnemyData& data) override;
  /// In the order of the leaderboard. A record that cannot be read is left out.
  void Get(OnBackendResult<Records> resultCallback, OnBackendError errorCallback = {}) override;
};

}  // namespace Chainkeep
