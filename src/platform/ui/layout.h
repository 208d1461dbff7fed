#pragma once

#include <span>

#include "platform/core/node.h"

namespace Chainkeep {

enum class EDirection { horizontal, vertical };

/// The index of that coordinate in a vector.
constexpr int AxisOf(EDirection direction) { return static_cast<int>(direction); }

/// Distances inwards from the edges of a rectangle.
struct Margins {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr Margins() = default;
  constexpr Margins(float all) : Margins(all, all) {}
  constexpr Margins(float sides, float ends) : Margins(sides, ends, sides, ends) {}
  constexpr Margins(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Inset(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.size - Total()}; }
};

/// Points of a rectangle, for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace Anchor

/// Sets the width or the height alone.
void SetLength(Node& node, EDirection direction, float length);
/// Makes the node cover its parent, less the margins.
Node& Stretch(Node& node, Margins margins = {});

/// Places the active children of its node. It does so in the layout phase of a frame in which its size
/// changed or a child came, went, was reordered or was resized, and costs nothing otherwise. Disabled, it
/// leaves the children where they are.
class LayoutGroup : public Component {
 public:
  void OnEnable() override { MarkDirty(); }
  void OnRectChanged() override { MarkDirty(); }
  void OnChildrenChanged() override { MarkDirty(); }

 protected:
  virtual void Arrange(std::span<Node* const> children) = 0;
  /// Gives a child that part of this node's local space.
  static void Place(Node& child, const Rect& area);

 private:
  friend void RebuildLayout(Node& root);

  void MarkDirty();
  void Rebuild();

  bool dirty = false;
};

/// Brings every enabled group at or below `root` up to date now, for code that reads positions at once.
void RebuildLayout(Node& root);

/// Keeps its node out of the parent's layout: a background, a badge.
class IgnoreLayout final : public Component {};

struct LinearOptions {
  float spacing = 0;
  Margins padding = {};
  /// Where the children gather in the room that is left.
  Vec2 align = Anchor::CENTER;
  /// Children fill a column's width or a row's height.
  bool stretch = false;
  /// Children share the whole length equally.
  bool share = false;
  /// The group takes the length of its children.
  bool fit = false;
};

/// A row from the left or a column from the top. Children keep their own sizes unless the options say
/// otherwise.
class LinearLayout final : public LayoutGroup {
 public:
  explicit LinearLayout(EDirection direction, LinearOptions options = {})
      : direction(direction), options(options) {}

 private:
  void Arrange(std::span<Node* const> children) override;

  EDirection direction;
  LinearOptions options;
};

struct GridOptions {
  Vec2 cell{100};
  Vec2 spacing{};
  /// 0 for as many as fit.
  int columns = 0;
  Margins padding = {};
  /// Where the block of cells stands.
  Vec2 align = Anchor::TOP;
  /// The group takes the height of its rows.
  bool fit = false;
};

/// Equal cells, filled row by row from the top left. Children are resized to the cell.
class GridLayout final : public LayoutGroup {
 public:
  explicit GridLayout(GridOptions options) : options(options) {}

 private:
  void Arrange(std::span<Node* const> children) override;

  GridOptions options;
};

}  // namespace Chainkeep
