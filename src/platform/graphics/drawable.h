#pragma once

#include <vector>

#include "platform/core/component.h"

namespace Chainkeep {

class DrawList;

/// A component that shows something while it is live. Under a canvas it is drawn in tree order; anywhere else
/// it belongs to the field, and a Camera draws it.
class Drawable : public Component {
 public:
  /// Draws in the node's local space. It must leave the list's state as it found it.
  virtual void Draw(DrawList& list) const = 0;

  /// In the field, a higher order is drawn later; within one order, the farthest comes first.
  int sortingOrder = 0;
};

/// The root of a subtree that draws itself straight onto the screen while it is live, as a canvas does.
/// Cameras leave that subtree alone. A subclass that overrides OnEnable must call this one's.
class RenderPass : public Component {
 public:
  /// Starts from a state in which local units are canvas points.
  virtual void Render(DrawList& list) const = 0;
  /// Higher is in front; among equals, the one that was first enabled later.
  virtual int DrawOrder() const = 0;

  void OnEnable() override;

  /// The world's live passes, back to front.
  static std::vector<RenderPass*> All();
  /// Draws the whole frame.
  static void RenderAll(DrawList& list);
};

}  // namespace Chainkeep
