/*
 * Paints plates and text through the draw list, after turning pixel rectangles into canvas units.
 */
#include "platform/graphics/debug_overlay.h"

#include "platform/graphics/draw_list.h"
#include "platform/graphics/text.h"

namespace Chainkeep {

void OverlayPainter::Box(Rect pixels) const { list.DrawRect(ToCanvas(pixels), BLACK.WithAlpha(0.65f)); }

void OverlayPainter::Label(Rect pixels, std::string text, Color color, float sizeInPixels) const {
  const Rect box = ToCanvas(pixels);
  const auto saved = list.Save();
  list.Clip(box);
  const TextStyle style{.size = sizeInPixels / list.PixelsPerUnit(),
                        .color = color,
                        .align = EAlign::left,
                        .verticalAlign = EVerticalAlign::top,
                        .literal = true};
  Text(std::move(text), style).Draw(list, box);
}

Rect OverlayPainter::ToCanvas(Rect pixels) const {
  const Rect canvas = list.CanvasRect();
  const Vec2 corner = pixels.min / list.PixelsPerUnit(), size = pixels.size / list.PixelsPerUnit();
  // The y axis flips, and `min` is the bottom edge. At 2 pixels a unit, 20 pixels of height placed
  // 10 below a canvas top of 50 start at 50 - 5 - 10 = 35.
  return {{canvas.min.x + corner.x, canvas.Max().y - corner.y - size.y}, size};
}

}  // namespace Chainkeep
