/*
 * Does the anchor arithmetic behind the chainable calls of `Widget`. Each function reads the
 * node's present anchors, pivot or size and writes a position to match, so the order of calls can
 * matter.
 */
#include "theme/widget.h"

#include "platform/graphics/screen.h"

namespace Chainkeep {
namespace {

bool IsStretched(const Node& node, int axis) { return node.AnchorMin()[axis] != node.AnchorMax()[axis]; }

}  // namespace

void PinNode(Node& node, Vec2 anchor, Vec2 inset) {
  // What sizes itself must grow away from the edge. All else keeps a centred pivot to scale and turn about.
  if (node.Get<LayoutGroup>() || node.Get<Label>()) MovePivot(node, anchor);

  Vec2 min = node.AnchorMin(), max = node.AnchorMax(), position = node.AnchoredPosition();
  for (const int axis : {0, 1}) {
    // A stretched axis keeps its anchors and offset, so a widget can be made wide first and then
    // pinned to the top or bottom.
    if (IsStretched(node, axis)) continue;
    min[axis] = max[axis] = anchor[axis];
    // On a far edge the inset is negated to run inwards. A node 100 wide with a centred pivot, 16
    // from the right edge, gets -16 - 50 = -66.
    position[axis] =
        (anchor[axis] == 1 ? -inset : inset)[axis] + ((node.Pivot() - anchor) * node.Size())[axis];
  }
  node.SetAnchors(min, max).SetAnchoredPosition(position);
}

void ResizeNode(Node& node, EDirection direction, float length) {
  const int axis = AxisOf(direction);
  if (const float anchor = node.AnchorMin()[axis]; anchor != 0.5f && !IsStretched(node, axis)) {
    Vec2 position = node.AnchoredPosition();
    // Makes up for growth about the pivot. Widening that same node to 200 adds -50, and at -116
    // its right edge is still 16 from the parent's.
    position[axis] += (node.Pivot()[axis] - anchor) * (length - node.Size()[axis]);
    node.SetAnchoredPosition(position);
  }
  SetLength(node, direction, length);
}

void MovePivot(Node& node, Vec2 pivot) {
  node.SetAnchoredPosition(node.AnchoredPosition() + (pivot - node.Pivot()) * node.SizeDelta())
      .SetPivot(pivot);
}

void WidenNode(Node& node, float sides) {
  node.SetAnchors({0, node.AnchorMin().y}, {1, node.AnchorMax().y})
      .SetSizeDelta({-2 * sides, node.SizeDelta().y});
  // Keeps both gaps equal for any pivot: the offset is `sides` for a pivot at the left, 0 at the
  // centre and -`sides` at the right.
  node.SetAnchoredPosition({sides * (1 - 2 * node.Pivot().x), node.AnchoredPosition().y});
}

void SpreadNode(Node& node, Vec2 at, float share) {
  node.SetAnchor({0.5f, 0.5f + share});
  // At the reference height this cancels the raised anchor and leaves `at`. In a parent 200 units
  // taller, a share of 0.5 moves the node up by 100.
  node.SetAnchoredPosition({at.x, at.y - share * Screen::REFERENCE_SIZE.y});
}

}  // namespace Chainkeep
