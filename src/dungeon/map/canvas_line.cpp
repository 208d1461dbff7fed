/*
 * Draws a road as one image laid from point to point, with a tiled row of dots over it that moves
 * while the road is open.
 */
#include "dungeon/map/canvas_line.h"

#include "platform/tween/node_tweens.h"
#include "theme/kit.h"

namespace Chainkeep {

void CanvasLine::Build(Node& node) {
  // With the pivot at the left end, Set can place the node on its first point and turn it about
  // that point.
  Image& road = node.SetPivot(Anchor::LEFT).Add<Image>();
  Image& dots = AddImage(node, "Dots", "map/step").Wide();
  dots.tiled = true;
  node.Add<CanvasLine>(road, dots);
}

void CanvasLine::Set(Vec2 point0, Vec2 point1, std::string_view sprite) {
  const Vec2 way = point1 - point0;
  image.SetSprite(sprite);
  GetNode().SetSize({glm::length(way), image.GetSprite().Size().y}).SetAnchoredPosition(point0);
  // From (0, 0) to (200, 200) the road is about 283 long and turned by 45 degrees.
  GetNode().SetLocalAngles({0, 0, glm::degrees(std::atan2(way.y, way.x))});
  SetState(EState::plain);
}

void CanvasLine::SetState(EState state) {
  dots.GetNode().SetActive(state != EState::plain);
  dots.SetTint(state == EState::open ? Theme::GOLD : Theme::BLUE);
  // The march loops forever, so it has to be killed on each change of state, or a second one would
  // run beside it.
  KillTweens(*this);
  if (state != EState::open) return;
  const auto march = [this](float offset) { dots.tileOffset.x = offset; };
  TweenValue(*this, 0.f, 1.f, 0.6f, march).SetEase(EEase::linear).SetLoops(LOOP_FOREVER);
}

}  // namespace Chainkeep
