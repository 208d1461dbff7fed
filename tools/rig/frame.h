#pragma once

#include <string>

#include "rig/studio.h"

namespace Chainkeep::Tools {

/// The window on a drawing that becomes a sprite. The drawing's origin is between its feet.
struct View {
  float left, top, width, height;
  float scale = 1;
  /// From the bottom left, 0..1.
  float pivotX = 0.5f, pivotY = 0.5f;

  /// The kind's `viewBox`, pivoted at the feet.
  static View Field(const Drawing& kind);
  /// The square that `data-portrait` gives as "centre-x centre-y side", shown `size` units wide.
  static View Portrait(const Drawing& kind, float size);
};

/// A self-contained SVG of the kind's part "figure" in one pose and one side's colours.
std::string DrawFrame(const Studio& studio, const Drawing& kind, const Side& side, const Pose& pose,
                      View view);

}  // namespace Chainkeep::Tools
