#pragma once

#include <optional>

#include "battle/table/ai/room_setup.h"

namespace Chainkeep {

/// All that the battle screen needs of the run that it is a room of. The run provides it as a service.
class IBattleRun {
 public:
  virtual ~IBattleRun() = default;

  /// The run's own record of the player. Its hit points follow the battle, frame by frame.
  virtual LeaderStatus& PlayerStatus() = 0;
  virtual int DungeonIndex() const = 0;
  /// None in a dungeon.
  virtual std::optional<RoomContext::Tower> Tower() const = 0;

  /// Tells the result screen the verdict, as soon as there is one.
  virtual void SetResult(bool won, bool isKnockOut) = 0;
  /// The end banner has had its time. After a win the run goes on to the result screen, or from its last
  /// floor to its end; after a loss it offers a resurrection if it may, or ends. The battle's layer stays
  /// entered, as a blurred backdrop, until the run takes it away.
  virtual void GoToResult(bool won) = 0;
};

}  // namespace Chainkeep
