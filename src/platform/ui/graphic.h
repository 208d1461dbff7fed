#pragma once

#include "platform/core/node.h"
#include "platform/graphics/drawable.h"

namespace Chainkeep {

/// Something coloured that fills its node's rectangle. It lets touches through unless it is made touchable,
/// as panels and backdrops are, or its node has a pointer handler.
class Graphic : public Drawable {
 public:
  Color Tint() const { return tint; }
  virtual void SetTint(Color value) { tint = value; }
  float Alpha() const { return tint.a; }
  void SetAlpha(float value) { tint.a = value; }

  bool IsTouchable() const { return touchable; }
  void SetTouchable(bool value) { touchable = value; }
  /// Where true, the node takes no touch. The point is in world x and y.
  virtual bool HasHoleAt(Vec2) const { return false; }

 private:
  Color tint;
  bool touchable = false;
};

}  // namespace Chainkeep
