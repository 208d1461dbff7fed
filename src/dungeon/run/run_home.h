#pragma once

#include "platform/core/node.h"

namespace Chainkeep {

/// All that the run's screens need of the home screen and its mode bar, which provide it as a service. The
/// run overlay is not their concern: the run enters and leaves it.
class IRunHome {
 public:
  virtual ~IRunHome() = default;

  /// The mode bar and the home screen fade out.
  virtual void LeaveForRun() = 0;
  /// The mode bar comes back on the tab of the ended run. After a dungeon, the home screen is first refreshed
  /// and entered without a transition; the tower's screen has already done the same.
  virtual void ReturnFromRun(bool isEveryonesTower) = 0;

  /// Refreshes the whole home screen.
  virtual void Invalidate() = 0;
  /// The selected dungeon or the progress has changed.
  virtual void UpdateDungeon() = 0;
  /// The mode bar's counters roll to their new totals.
  virtual void RollCounters() = 0;
  /// Flies tickets that the save record already holds into the card box.
  virtual void ShowTicketsGained(int count) = 0;
  /// Until the last tickets shown have arrived in the card box.
  virtual bool AreTicketsFlying() = 0;
  virtual void AskToReview() = 0;

  // What the lessons point at.
  virtual Node& CardBoxButton() = 0;
  virtual Node& MilestonesButton() = 0;
};

}  // namespace Chainkeep
