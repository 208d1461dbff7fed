#pragma once

#include <functional>

#include "platform/graphics/debug_overlay.h"

namespace Chainkeep::Tova {

/// An overlay for a component that has another base: it paints through a function.
class PaintedOverlay final : public DebugOverlay {
 public:
  explicit PaintedOverlay(std::function<void(const OverlayPainter&)> paint) : paint(std::move(paint)) {}

  void Paint(const OverlayPainter& painter) const override { paint(painter); }

 private:
  std::function<void(const OverlayPainter&)> paint;
};

}  // namespace Chainkeep::Tova
