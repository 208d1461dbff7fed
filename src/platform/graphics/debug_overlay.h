#pragma once

#include <climits>
#include <string>

#include "platform/core/math.h"
#include "platform/graphics/drawable.h"

namespace Chainkeep {

/// Immediate-mode boxes and labels. Rectangles are in pixels from the viewport's top left, y down.
class OverlayPainter {
 public:
  explicit OverlayPainter(DrawList& list) : list(list) {}

  /// A dark translucent plate.
  void Box(Rect pixels) const;
  /// Literal text from the top left, wrapped and clipped.
  void Label(Rect pixels, std::string text, Color color = WHITE, float sizeInPixels = 10) const;

 private:
  Rect ToCanvas(Rect pixels) const;

  DrawList& list;
};

/// A component that paints over everything else, anew in each drawn frame. It takes no touches.
class DebugOverlay : public RenderPass {
 public:
  virtual void Paint(const OverlayPainter& painter) const = 0;

  void Render(DrawList& list) const final { Paint(OverlayPainter(list)); }
  int DrawOrder() const final { return INT_MAX; }
};

}  // namespace Chainkeep
