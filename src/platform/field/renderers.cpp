/*
 * Draw sets tint, blend and facing for every renderer and then calls its DrawShape, whose own
 * changes to the matrix end with the saved state.
 */
#include "platform/field/renderers.h"

#include "platform/core/frame_clock.h"
#include "platform/core/node.h"

namespace Chainkeep {

void FieldRenderer::Draw(DrawList& list) const {
  const auto saved = list.Save();
  list.Tint(tint);
  list.state.blend = blend;
  if (billboard) list.FaceViewer();
  DrawShape(list);
}

void SpriteRenderer::DrawShape(DrawList& list) const {
  if (!sprite) return;
  // Mirrored after FaceViewer, which would turn a negative scale positive.
  list.Scale(Vec2(flipX ? -1 : 1, 1) / ART_UNITS_PER_WORLD_UNIT);
  list.DrawSprite(sprite, sprite.Bounds());
}

void PlaneRenderer::DrawShape(DrawList& list) const {
  list.LieFlat();
  const Rect rect{size * -0.5f, size};
  if (sprite.GetBorder() != Border{}) {
    return list.DrawSliced(sprite, rect, WHITE, 1 / ART_UNITS_PER_WORLD_UNIT);
  }
  // Whole tiles are dropped while still in doubles, so that scrolling stays smooth after a long
  // time.
  const Vec2 scrolled = glm::fract(glm::dvec2(scrollSpeed) * Time::Now());
  list.DrawTiled(sprite, rect, WHITE, offset + scrolled, size / tiling);
}

void TextRenderer::DrawShape(DrawList& list) const {
  list.Scale(Vec2(1 / ART_UNITS_PER_WORLD_UNIT));
  text.Draw(list, {});
}

}  // namespace Chainkeep
