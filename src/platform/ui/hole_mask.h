#pragma once

#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/ui/graphic.h"

namespace Chainkeep {

/// A sheet of one colour with holes that can be seen and touched through. A hole is the rectangle of another
/// node, wherever that is now, for as long as that node is active. Touches may pass through a rectangle of a
/// node of their own, so that a hole can be drawn wider than what it lets be touched.
class HoleMask final : public Graphic {
 public:
  /// `rim` is a 9-slice picture, clear in the middle, that is drawn in each hole to round its corners.
  explicit HoleMask(Color tint, Sprite rim = {});

  void AddHole(Node& node) { AddHole(node, node); }
  /// `touched` counts only while `seen` is active.
  void AddHole(Node& seen, Node& touched) { holes.push_back({seen, touched}); }

  bool HasHoleAt(Vec2 point) const override;
  void Draw(DrawList& list) const override;

 private:
  struct Hole {
    Handle<Node> seen, touched;
  };

  /// In local space: what is seen, or what may be touched.
  std::vector<Rect> OpenHoles(Handle<Node> Hole::* part) const;

  Sprite rim;
  std::vector<Hole> holes;
};

}  // namespace Chainkeep
