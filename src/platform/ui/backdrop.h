#pragma once

#include "platform/core/math.h"
#include "platform/graphics/drawable.h"

namespace Chainkeep {

/// Says that opaque pictures drawn after it fill a rectangle of the node's own units, such as a map made of
/// many tiles. While that covers the whole canvas, upright, unfaded and unclipped, nothing drawn before it
/// shows, and the renderer neither draws nor loads it: the screen that a new one has come over, in the frame
/// before it goes.
class Backdrop : public Drawable {
 public:
  explicit Backdrop(Rect filled) : filled(filled) {}

  void Draw(DrawList& list) const override;

  Rect filled;
};

}  // namespace Chainkeep
