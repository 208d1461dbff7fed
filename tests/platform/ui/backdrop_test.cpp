/*
 * Draws a texture and then a backdrop, and checks whether the last batch is marked as covering the
 * canvas, so that what came before it need not show. Each case changes the backdrop's margin or
 * the draw state, and a single shortfall must clear the mark.
 */
#include "platform/ui/backdrop.h"

#include "platform/graphics/draw_list.h"
#include "platform/graphics/texture.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using BackdropTest = WorldTest;

// The size grows by twice the amount because the corner moves back by it once. A negative amount
// shrinks the rectangle.
Rect Grown(Rect rect, float by) { return {rect.min - by, rect.size + 2 * by}; }

TEST_F(BackdropTest, HidesWhatWasDrawnBeforeOnlyWhereItCoversTheWholeCanvasAsItIsShown) {
  const auto picture = std::make_shared<Texture>(Pixels(1), Bitmap(Pixels(1)));
  const struct {
    const char* what;
    void (*prepare)(DrawList& list);
    float margin;
    bool hides;
  } cases[] = {
      {"beyond the canvas", [](DrawList&) {}, 100, true},
      {"exactly the canvas", [](DrawList&) {}, 0, true},
      {"short of an edge", [](DrawList&) {}, -1, false},
      {"faded", [](DrawList& list) { list.Fade(0.99f); }, 100, false},
      {"turned", [](DrawList& list) { list.Rotate(1); }, 100, false},
      {"slid aside", [](DrawList& list) { list.Translate({200, 0, 0}); }, 100, false},
      {"clipped", [](DrawList& list) { list.Clip(Grown(list.CanvasRect(), -1)); }, 100, false},
  };
  for (const auto& [what, prepare, margin, hides] : cases) {
    DrawList list;
    list.DrawTexture(picture, {{0, 0}, {10, 10}}, {}, WHITE);
    const Backdrop backdrop(Grown(list.CanvasRect(), margin));
    {
      const auto saved = list.Save();
      prepare(list);
      backdrop.Draw(list);
    }
    const DrawList::Batch& last = list.Batches().back();
    // Requiring no texture makes sure that the batch looked at is the backdrop's and not the
    // picture's.
    EXPECT_EQ(!last.texture && last.coversCanvas, hides) << what;
  }
}

}  // namespace
}  // namespace Chainkeep
