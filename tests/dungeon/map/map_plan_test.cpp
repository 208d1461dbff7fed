/*
 * Checks the layout of the dungeon map with one-lane plans, where positions can be worked out by
 * hand: rooms are 200 apart, starting at 0.
 */
#include "dungeon/map/map_plan.h"

#include <gmock/gmock.h>

namespace Chainkeep {
namespace {

using testing::ElementsAre;

MapPlan Column(int floors) {
  return MapPlan(std::vector(1, std::vector<StageInfo>(floors, {.nextRoomIndexes = {0}})));
}

TEST(MapPlanTest, OneLaneIsCentredAndEndsAtItsTopRoom) {
  const MapPlan plan = Column(26);
  // The top room of 26 is 25 steps up, 25 * 200 = 5000. It also names a next room, but no road
  // leaves it.
  EXPECT_EQ(plan.Rooms().back().position, Vec2(0, 5000));
  EXPECT_EQ(plan.Roads().size(), 25u);
}

TEST(MapPlanTest, TheLastBandIsShorterUnlessItIsTheOnlyOne) {
  // Bands end 1000 apart from 1100 on. With 16 floors the top room is at 3000, so the third band
  // stops at 2900 rather than 3100.
  EXPECT_THAT(Column(16).BandTops(), ElementsAre(1100, 2100, 2900));
  EXPECT_THAT(Column(7).BandTops(), ElementsAre(1100));
  EXPECT_THAT(Column(4).BandTops(), ElementsAre());
}

TEST(MapPlanTest, SceneryKeepsOffTheRoad) {
  const std::vector<MapPlan::Prop> props = Column(12).ScatterProps(3);
  EXPECT_GT(props.size(), 100u);
  for (const MapPlan::Prop& prop : props) {
    // The road runs from 0 to 2200 for 12 floors; beyond its ends scenery may stand in the middle.
    if (prop.position.y > 0 && prop.position.y < 2200) EXPECT_GT(std::abs(prop.position.x), 40);
  }
}

}  // namespace
}  // namespace Chainkeep
