/*
 * Fits the viewport into the window and converts window points to canvas points.
 */
#include "platform/graphics/screen.h"

namespace Chainkeep {
namespace {

constexpr Pixels TALLEST_SHAPE{9, 21};
constexpr Pixels WIDEST_SHAPE{3, 4};

}  // namespace

void Screen::Resize(Pixels newWindowSize) {
  // The lower bound keeps the viewport above zero, as the conversions divide by a scale taken from
  // it.
  windowSize = glm::max(newWindowSize, WIDEST_SHAPE);
  // A 1920x1080 window gives 810x1080: 1080 * 3 / 4 = 810 limits the width, while 1920 * 21 / 9 =
  // 4480 leaves the height alone.
  size = {std::min(windowSize.x, windowSize.y * WIDEST_SHAPE.x / WIDEST_SHAPE.y),
          std::min(windowSize.y, windowSize.x * TALLEST_SHAPE.y / TALLEST_SHAPE.x)};
  SetSafeArea({{0, 0}, size});
}

void Screen::SetSafeArea(Rect area) {
  safeArea = area;
  changed.Emit();
}

float Screen::PixelsPerUnit() const {
  const Vec2 ratio = Vec2(size) / REFERENCE_SIZE;
  return std::min(ratio.x, ratio.y);
}

Vec2 Screen::WindowToCanvas(Vec2 point) const {
  const Vec2 inViewport = point - Vec2(ViewportOffset());
  return ScreenToCanvas({inViewport.x, static_cast<float>(size.y) - inViewport.y});
}

}  // namespace Chainkeep
