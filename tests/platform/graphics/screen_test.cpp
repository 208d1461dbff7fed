/*
 * Checks how a window's size decides the viewport and the canvas, and that the two coordinate
 * conversions agree at a corner.
 */
#include "platform/graphics/screen.h"

#include <gmock/gmock.h>

namespace Chainkeep {
namespace {

TEST(Screen, CanvasGrowsOneWayAndExtremeWindowsAreLetterboxed) {
  const struct {
    Pixels window, viewport;
    Vec2 canvas;
  } cases[] = {{{540, 960}, {540, 960}, {720, 1280}},
               {{1080, 2400}, {1080, 2400}, {720, 1600}},
               {{360, 1000}, {360, 840}, {720, 1680}},
               {{1920, 1080}, {810, 1080}, {960, 1280}}};
  for (const auto& [window, viewport, canvas] : cases) {
    Screen screen;
    screen.Resize(window);
    EXPECT_EQ(screen.Size(), viewport);
    EXPECT_EQ(screen.CanvasSize(), canvas);
    // A window of 360 by 1000 has 160 pixels to spare, so its viewport begins 80 down.
    const Vec2 topLeft = Vec2(window - viewport) / 2.0f;
    EXPECT_EQ(screen.WindowToCanvas(topLeft), canvas * Vec2(-0.5f, 0.5f));
    EXPECT_EQ(screen.CanvasToWindow(canvas * Vec2(-0.5f, 0.5f)), topLeft);
  }
}

}  // namespace
}  // namespace Chainkeep
