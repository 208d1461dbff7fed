#pragma once

#include <functional>
#include <vector>

#include "data/runs/everyones_tower_records.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// Exchanges completed tower runs with other players, through the backend's data store. Both calls return at
/// once, and their callbacks run in a later frame.
class MobileBackendEveryonesTowerDataController final
    : public Tova::Singleton<MobileBackendEveryonesTowerDataController> {
 public:
  using Action = std::function<void()>;
  using Records = std::vector<EveryonesTowerEnemyData>;

  // The stored object's class and fields, which every client shares.
  static constexpr const char *CLASS_NAME = "EveryonesTowerData", *GUID = "guid", *RANK = "rank",
                              *BODY = "data", *VERSION = "version", *SEED = "seed", *DATE = "date";
  static constexpr int MAX_RESULTS = 25;

  /// Stores the run for the day `seed`. A player owns two objects and writes them by turns, so that
  /// yesterday's stays available. `save` follows a change to the slots of `status`, which must outlive the
  /// answer; `onStored` follows every answer that the run is stored, ahead of `save`.
  void Send(const EveryonesTowerEnemyData& data, int seed, EveryonesTowerStatus& status, Action save,
            Action onError = {}, Action onStored = {});
  /// That day's runs of this rank, then of the one above. Those that are not fit to be played are left out.
  void Get(int myRank, int yesterdaySeed, std::function<void(Records)> resultCallback, Action onError = {});
};

}  // namespace Chainkeep
