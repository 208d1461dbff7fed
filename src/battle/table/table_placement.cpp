/*
 * Turns the screen's shape, the lanes' edges and the depth of the territory into node positions:
 * the table moves with each screen change, the lane rectangles once at the start, the border on
 * every update.
 */
#include "battle/table/table_placement.h"

#include "battle/engine/battle.h"
#include "platform/core/world.h"
#include "platform/graphics/screen.h"

namespace Chainkeep {

void TableLayoutAdjuster::Adjust() {
  constexpr float PLAIN_ASPECT = 16.0f / 9, LONG_ASPECT = 19.5f / 9;
  const Vec2 size = Service<Screen>().CanvasSize();
  // From 0 at 16:9 or squatter to 1 at 19.5:9 or taller. At 18:9 it is (2 - 1.778) / (2.167 -
  // 1.778) = 0.57, which lifts a table resting at 0 by 80.
  const float tallness = Clamp01((size.y / size.x - PLAIN_ASPECT) / (LONG_ASPECT - PLAIN_ASPECT));
  GetNode().SetAnchoredPosition(Lerp(defaultTablePos, TABLE_POS_LONG_DEVICE, tallness));
}

void TableLayoutAdjuster::Awake() {
  // Read before subscribing, which calls Adjust at once; read later, it would be an already lifted
  // position.
  defaultTablePos = GetNode().AnchoredPosition();
  Just().Concat(Service<Screen>().Changed()).Subscribe(*this, [this] { Adjust(); });
}

void DroppableAreaPositionAdjuster::Start() {
  for (int lane = 0; const auto& line : lines) {
    const Vec2 place = WorldToPosOnCanvas(Field::EdgePos(ETeam::player, lane++), camera, GetNode());
    line->SetLocalPosition({place.x, line->LocalPosition().y, 0});
  }
}

void BorderTracer::Update() {
  const float depth = battle.Territory().Place(ETeam::player, Field::CENTER_LANE).deepDomainSize;
  const Vec3 border = Field::AheadOfEdge(ETeam::player, Field::LaneX(Field::CENTER_LANE), depth);
  GetNode().SetLocalPosition(Vec3(camera.WorldToLocal(*GetNode().Parent(), border), 0) + offset);
}

}  // namespace Chainkeep
