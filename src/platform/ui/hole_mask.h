#pragma once

#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/ui/graphic.h"

namespace Chainkeep {

/// A sheet of one colour with holes that can be seen and touched through. A hole is the rectangle of another
/// node, wherever that is now, for as long as that node is active.
class HoleMask final : public Graphic {
 public:
  /// `rim` is a 9-slice picture, clear in the middle, that is drawn in each hole to round its corners.
  explicit HoleMask(Color tint, Sprite rim = {});

  void AddHole(Node& node) { holes.emplace_back(node); }

  bool HasHoleAt(Vec2 point) const override;
  void Draw(DrawList& list) const override;

 private:
  /// In local space.
  std::vector<Rect> OpenHoles() const;

  Sprite rim;
  std::vector<Handle<Node>> holes;
};

}  // namespace Chainkeep
