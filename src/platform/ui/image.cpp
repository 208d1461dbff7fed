/*
 * Draws a sprite in one of four ways, of which a fill takes precedence over tiling, and tiling
 * over slicing by border.
 */
#include "platform/ui/image.h"

namespace Chainkeep {
namespace {

Rect FitInside(const Rect& box, Vec2 shape) {
  // The tighter axis sets the scale: a 200 by 100 picture in a 100 by 100 box gets min(0.5, 1) and
  // becomes 100 by 50.
  const Vec2 size = shape * std::min(box.size.x / shape.x, box.size.y / shape.y);
  return {box.Center() - size * 0.5f, size};
}

}  // namespace

void Image::Draw(DrawList& list) const {
  if (Alpha() <= 0 || (keepAspect && !sprite)) return;
  const Rect rect = keepAspect ? FitInside(GetNode().LocalRect(), sprite.Size()) : GetNode().LocalRect();
  // The list's state is shared, so the old blend is put back after drawing.
  const EBlend previous = std::exchange(list.state.blend, blend);
  // Filled, fitted or trimmed, it leaves part of its rectangle uncovered.
  if (isOpaque && Tint().a >= 1 && !fill && !keepAspect && sprite &&
      sprite.Get().trim == Rect{{0, 0}, {1, 1}}) {
    list.HideEarlier(rect);
  }
  if (fill) {
    list.DrawFilled(sprite, rect, *fill, fillAmount, Tint());
  } else if (tiled) {
    list.DrawTiled(sprite, rect, Tint(), tileOffset);
  } else if (!keepAspect && sprite.GetBorder() != Border{}) {
    list.DrawSliced(sprite, rect, Tint(), borderScale);
  } else {
    list.DrawSprite(sprite, rect, Tint());
  }
  list.state.blend = previous;
}

}  // namespace Chainkeep
