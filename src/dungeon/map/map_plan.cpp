/*
 * Turns the grid of stages into places for rooms, roads, rivers and scenery. The constructor works
 * out rooms and roads once, and BandTops derives the rivers from the number of floors.
 * ScatterProps then throws props at random and keeps those that IsClear and the props already
 * placed leave room for.
 */
#include "dungeon/map/map_plan.h"

#include "platform/core/random.h"

namespace Chainkeep {
namespace {

constexpr int FLOORS_PER_BAND = 5;
/// How far the widest and the tallest canvas reach from their middle, with room for an overshoot.
constexpr Vec2 REACH{500, 1000};
// The room that each takes.
constexpr float ROOM_RADIUS = 70, ROAD_RADIUS = 20, SIGN_RADIUS = 36, RIVER_RADIUS = 22, LAIR_RADIUS = 250;

/// Each kind of prop is tried at so many places on each floor, the largest kind first.
struct PropRule {
  MapPlan::EProp kind;
  int variants;
  float radius;
  int tries;
};
constexpr std::array<PropRule, 3> PROP_RULES{{{MapPlan::EProp::landmark, 3, 80, 1},
                                              {MapPlan::EProp::tall, 4, 46, 26},
                                              {MapPlan::EProp::small, 4, 24, 7}}};
/// Neighbours may overlap a little, as trees in a wood do.
constexpr float PROP_CROWDING = 0.9f;

// Projects the point onto the line and clamps to the segment's ends. The ends must differ, or this
// divides by zero; roads meet that, as they climb one floor.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  return glm::distance(point, from + way * Clamp01(glm::dot(point - from, way) / glm::dot(way, way)));
}

}  // namespace

// Needs at least one lane, and each lane as long as the first, whose length sets the number of
// floors.
MapPlan::MapPlan(std::span<const std::vector<StageInfo>> grid)
    : numLanes(static_cast<int>(grid.size())), numFloors(static_cast<int>(grid.front().size())) {
  for (int floor = 0; floor < numFloors; ++floor) {
    for (int lane = 0; lane < numLanes; ++lane) {
      const StageInfo& stage = grid[lane][floor];
      if (stage.type == EStageType::none) continue;
      const Room room = rooms.emplace_back(lane, floor, RoomPosition(lane, floor));
      // The last floor leads nowhere; a road from it would end outside the grid.
      if (floor == numFloors - 1) continue;
      for (const int next : stage.nextRoomIndexes) {
        roads.push_back({room, {next, floor + 1, RoomPosition(next, floor + 1)}});
      }
    }
  }
}

Vec2 MapPlan::RoomPosition(int lane, int floor) const {
  // Centres the lanes on x = 0: three lanes stand at -200, 0 and 200, and floor 3 lies at y = 600.
  return (Vec2(lane, floor) - Vec2(numLanes - 1, 0) / 2.f) * PITCH;
}

std::vector<float> MapPlan::BandTops() const {
  const int count = numFloors / FLOORS_PER_BAND;
  std::vector<float> tops;
  for (int band = 1; band <= count; ++band) {
    // The last of several bands is one floor shorter. With 16 floors the tops are 1100, 2100 and
    // 2900, which puts the last river just below floor 15 at 3000. Fewer than five floors give no
    // band.
    const bool isShort = band == count && band > 1;
    tops.push_back((static_cast<float>(band * FLOORS_PER_BAND - isShort) + 0.5f) * PITCH);
  }
  return tops;
}

bool MapPlan::IsClear(Vec2 center, float radius) const {
  const auto isNear = [&](Vec2 point, float reach) { return glm::distance(center, point) < radius + reach; };
  const auto byRoom = [&](const Room& room) {
    // The top floor keeps one large circle free, centred 110 above the room, instead of the
    // circles for a room and its sign.
    if (room.floor == numFloors - 1) return isNear(room.position + Vec2(0, 110), LAIR_RADIUS);
    return isNear(room.position, ROOM_RADIUS) || isNear(SignPosition(room.floor), SIGN_RADIUS);
  };
  const auto byRoad = [&](const Road& road) {
    return DistanceToSegment(center, road.from.position, road.to.position) < radius + ROAD_RADIUS;
  };
  const auto byRiver = [&](float y) { return std::abs(center.y - y) < radius + RIVER_RADIUS; };
  return std::ranges::none_of(rooms, byRoom) && std::ranges::none_of(roads, byRoad) &&
         std::ranges::none_of(BandTops(), byRiver);
}

std::vector<MapPlan::Prop> MapPlan::ScatterProps(int seed) const {
  struct Circle {
    Vec2 center;
    float radius;
  };
  Random random(seed);
  const float top = RoomPosition(0, numFloors - 1).y + REACH.y;
  // With 16 floors, top is 4000 and there are 25 rows, so 25 landmarks, 650 tall props and 175
  // small ones are tried.
  const int rows = static_cast<int>((top + REACH.y) / PITCH);
  std::vector<Circle> taken;
  std::vector<Prop> props;
  for (const PropRule& rule : PROP_RULES) {
    for (int attempt = 0; attempt < rows * rule.tries; ++attempt) {
      // The braces fix the order of the draws, x before y. Another draw in this loop would change
      // all the scenery that follows for the same seed.
      const Vec2 center{random.Range(-REACH.x, REACH.x), random.Range(-REACH.y, top)};
      const auto crowds = [&](const Circle& other) {
        return glm::distance(center, other.center) < (rule.radius + other.radius) * PROP_CROWDING;
      };
      // A failed try is dropped, not repeated, so the tries are an upper limit on the number of
      // props.
      if (std::ranges::any_of(taken, crowds) || !IsClear(center, rule.radius)) continue;
      taken.push_back({center, rule.radius});
      // Turns the circle's middle into the foot: a radius of 80 puts it 68 lower.
      props.push_back({rule.kind, random.Next(0, rule.variants), center - Vec2(0, rule.radius * 0.85f)});
    }
  }
  std::ranges::stable_sort(props, std::greater{}, [](const Prop& prop) { return prop.position.y; });
  return props;
}

}  // namespace Chainkeep
