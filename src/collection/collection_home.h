#pragma once

#include "platform/core/node.h"

namespace Chainkeep {

/// The pages of the mode bar, from left to right.
enum class EHomeMode { store, cardInfo, world, everyonesTower, offering, max };

/// How much of a page's top and bottom the mode bar covers, in units.
inline constexpr float MODE_BAR_TOP = 130, MODE_BAR_BOTTOM = 150;

/// All that the collection's screens need of the mode bar, the home screen and the store, which provide it as
/// a service. Screens first ask for it on their first frame.
class ICollectionHome {
 public:
  virtual ~ICollectionHome() = default;

  /// The new mode, at the start of each tab switch.
  virtual const Stream<EHomeMode>& ObserveBeforeModeChanged() = 0;
  /// The gold and diamond counters roll to their new totals.
  virtual void RollCounters() = 0;
  /// Has the bar's PlayerLevelView play a gain that the save record already holds. With `enableGuard`,
  /// nothing takes touches until it is over.
  virtual void ExpressIncreasingPlayerExp(Vec3 cardWorldPosition, bool enableGuard) = 0;
  virtual void QuitApplication() = 0;

  // The home screen's ticket bar and dungeon panel.
  virtual void UpdateTreasureTicket() = 0;
  virtual void UpdateDungeon() = 0;

  virtual void InvalidateStore() = 0;
  /// Draws a new daily lineup.
  virtual void UpdateStoreLineup() = 0;

  // What the lessons point at.
  virtual Node& TabButton(EHomeMode mode) = 0;
  virtual Node& StartButton() = 0;
  /// Carries a Button.
  virtual Node& DungeonInformationButton() = 0;
};

}  // namespace Chainkeep
