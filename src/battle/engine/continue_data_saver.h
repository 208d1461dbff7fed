#pragma once

#include <optional>
#include <string_view>

#include "data/runs/leader_status.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// The player's hit points in the middle of a battle.
struct ContinueData {
  static ContinueData Of(const LeaderStatus& status);
  bool operator==(const ContinueData&) const = default;

  float playerHp = 0;
  float cannonHp0 = 0;
  float cannonHp1 = 0;
};
CHAINKEEP_RECORD(ContinueData, playerHp, cannonHp0, cannonHp1)

/// Keeps the damage taken in a running battle in the preferences, so that quitting does not undo it: a
/// resumed run fights the room afresh with these hit points.
class ContinueDataSaver : public Tova::Singleton<ContinueDataSaver> {
 public:
  static constexpr std::string_view KEY = "CONTINUE_DATA_SAVER";

  /// Does nothing if this is what was last saved.
  void Save(const ContinueData& data);
  /// Applies the record, if there is a readable one, within the status's maxima; then clears it.
  void LoadTo(LeaderStatus& status);
  void Clear();

 private:
  std::optional<ContinueData> previousContinueData;
};

}  // namespace Chainkeep
