#pragma once

#include "dungeon/map/map_plan.h"
#include "platform/core/node.h"

namespace Chainkeep {

/// The land under the floor map: bands of the zone's ground that darken towards the boss, a river between
/// each two, scenery, a signpost on each floor and the boss's lair.
class StageSelectBackgroundController final : public Component {
 public:
  void Set(const MapPlan& plan, int zone);

 private:
  Handle<Node> land;
};

/// One of the map's pictures in the dress of that zone.
std::string ZoneSprite(int zone, std::string_view name);

}  // namespace Chainkeep
