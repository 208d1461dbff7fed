#pragma once

#include <span>
#include <vector>

#include "data/runs/stage_info.h"
#include "platform/core/math.h"

namespace Chainkeep {

/// Where things lie on the floor map, in canvas units from the middle of floor 0.
class MapPlan {
 public:
  /// Between two floors, and between two lanes.
  static constexpr float PITCH = 200;

  struct Room {
    int lane = 0, floor = 0;
    Vec2 position{};
  };
  struct Road {
    Room from, to;
  };
  enum class EProp { landmark, tall, small };
  struct Prop {
    EProp kind;
    int variant;
    Vec2 position;  ///< Of its foot.
  };

  /// The grid is by lane, then by floor.
  explicit MapPlan(std::span<const std::vector<StageInfo>> grid);

  int NumFloors() const { return numFloors; }
  Vec2 RoomPosition(int lane, int floor) const;
  Vec2 SignPosition(int floor) const { return RoomPosition(0, floor) - Vec2(118, 0); }
  const std::vector<Room>& Rooms() const { return rooms; }
  const std::vector<Road>& Roads() const { return roads; }
  /// The upper edge of each band of about five floors. The boss's band lies above the last.
  std::vector<float> BandTops() const;
  /// Scenery for all the ground that can come into view, clear of everything else, from back to front. A seed
  /// always gives the same.
  std::vector<Prop> ScatterProps(int seed) const;

 private:
  bool IsClear(Vec2 center, float radius) const;

  int numLanes, numFloors;
  std::vector<Room> rooms;
  std::vector<Road> roads;
};

}  // namespace Chainkeep
