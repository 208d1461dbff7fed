#pragma once

#include <vector>

#include "data/runs/everyones_tower_records.h"
#include "platform/net/backend_error.h"

namespace Chainkeep {

/// An exchange of tower runs over the game backend. Only the developers' build provides one.
class ITowerRecordExchange {
 public:
  using Records = std::vector<EveryonesTowerEnemyData>;

  virtual ~ITowerRecordExchange() = default;

  virtual void Send(const EveryonesTowerEnemyData& data) = 0;
  virtual void Get(OnBackendResult<Records> resultCallback, OnBackendError errorCallback) = 0;
};

}  // namespace Chainkeep
