#pragma once

#include "battle/screen/battle_run.h"

namespace Chainkeep {

/// The run in force as the battle screen sees it, and where each verdict leads.
class BattleRun final : public IBattleRun {
 public:
  /// The lowest floor on which a lost battle may be taken back.
  static constexpr int FIRST_RESURRECTION_FLOOR = 3;

  LeaderStatus& PlayerStatus() override;
  int DungeonIndex() const override;
  std::optional<RoomContext::Tower> Tower() const override;
  void SetResult(bool won, bool isKnockOut) override;
  void GoToResult(bool won) override;
};

}  // namespace Chainkeep
