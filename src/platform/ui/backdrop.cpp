/*
 * Drops everything drawn earlier once the filled rectangle, mapped to canvas space, covers the
 * whole canvas.
 */
#include "platform/ui/backdrop.h"

#include "platform/graphics/draw_list.h"

namespace Chainkeep {
namespace {

bool Covers(Rect outer, Rect inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.Max().x >= inner.Max().x &&
         outer.Max().y >= inner.Max().y;
}

}  // namespace

void Backdrop::Draw(DrawList& list) const {
  const Mat4& m = list.state.matrix;
  // Two mapped corners describe the rectangle only without rotation, skew or mirroring, so any
  // other matrix hides nothing.
  const bool isUpright = m[0].y == 0 && m[1].x == 0 && m[0].x > 0 && m[1].y > 0;
  if (!isUpright || list.state.color.a < 1 || !Covers(list.state.clip, list.CanvasRect())) return;
  const Vec2 low = list.ToCanvas({filled.min, 0}), high = list.ToCanvas({filled.Max(), 0});
  if (Covers({low, high - low}, list.CanvasRect())) list.HideEarlier();
}

}  // namespace Chainkeep
