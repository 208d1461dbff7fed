#pragma once

#include <concepts>
#include <utility>

#include "platform/ui/label.h"
#include "platform/ui/layout.h"

namespace Chainkeep {

/// Hangs a node on a point of its parent. `inset` runs inwards from the edges that the point lies on, and
/// right or up along an axis on which it is centred.
void PinNode(Node& node, Vec2 anchor, Vec2 inset);
/// Resizes a node along one axis; a pinned edge stays where it is.
void ResizeNode(Node& node, EDirection direction, float length);
/// Moves the pivot and leaves the rectangle where it is.
void MovePivot(Node& node, Vec2 pivot);
/// Makes a node as wide as its parent, less `sides` on each side.
void WidenNode(Node& node, float sides);
/// Places a node at `at` from the middle of a parent of the reference height, moved up by `share` of the
/// height that a taller parent has beyond that: rows that spread evenly over a tall window.
void SpreadNode(Node& node, Vec2 at, float share);

/// What the kit's builders return: a new node and the part of it that matters, with chainable calls to place
/// and dress it. It converts to a reference, pointer or handle of either, so it serves as the parent of the
/// next widget and can be assigned to a manager's field. It is for building; keep what it converts to.
template <class T = Node>
class Widget {
  static constexpr bool IS_NODE = std::same_as<T, Node>;
  template <class U>
  static constexpr bool HAS =
      std::same_as<U, Node> || (std::derived_from<T, U> && std::derived_from<U, Component>);

 public:
  Widget(Node& node, T& part) : node(&node), part(&part) {}
  Widget(Node& node)
    requires IS_NODE
      : Widget(node, node) {}

  Node& GetNode() const { return *node; }
  T& operator*() const { return *part; }
  T* operator->() const { return part; }
  template <class U>
    requires HAS<U>
  operator U&() const {
    return As<U>();
  }
  template <class U>
    requires HAS<U>
  operator U*() const {
    return &As<U>();
  }
  template <class U>
    requires HAS<U>
  operator Handle<U>() const {
    return As<U>();
  }

  // Size, in canvas units.

  Widget Size(float width, float height) const { return Width(width).Height(height); }
  Widget Size(float side) const { return Size(side, side); }
  Widget Width(float width) const { return Do(ResizeNode, EDirection::horizontal, width); }
  Widget Height(float height) const { return Do(ResizeNode, EDirection::vertical, height); }
  /// As wide as the parent, less `sides` on each side.
  Widget Wide(float sides = 0) const { return Do(WidenNode, sides); }
  /// Covers the parent, less the margins: all, {sides, ends} or {left, top, right, bottom}.
  Widget Stretch(Margins margins = {}) const { return Do(Chainkeep::Stretch, margins); }

  // Place. A widget starts at its parent's centre. The edge forms take the gap between the parent's edge and
  // its own, and then an offset (right, up) along that edge.

  Widget At(float x, float y) const { return Do(&Node::SetAnchoredPosition, Vec2(x, y)); }
  /// At, in a parent that covers the screen, moved up by `share` of any height beyond the reference one.
  Widget At(float x, float y, float share) const { return Do(SpreadNode, Vec2(x, y), share); }
  Widget Top(float gap = 0, float x = 0) const { return Do(PinNode, Anchor::TOP, Vec2(x, gap)); }
  Widget Bottom(float gap = 0, float x = 0) const { return Do(PinNode, Anchor::BOTTOM, Vec2(x, gap)); }
  Widget Left(float gap = 0, float y = 0) const { return Do(PinNode, Anchor::LEFT, Vec2(gap, y)); }
  Widget Right(float gap = 0, float y = 0) const { return Do(PinNode, Anchor::RIGHT, Vec2(gap, y)); }
  Widget TopLeft(float x = 0, float y = 0) const { return Do(PinNode, Anchor::TOP_LEFT, Vec2(x, y)); }
  Widget TopRight(float x = 0, float y = 0) const { return Do(PinNode, Anchor::TOP_RIGHT, Vec2(x, y)); }
  Widget BottomLeft(float x = 0, float y = 0) const { return Do(PinNode, Anchor::BOTTOM_LEFT, Vec2(x, y)); }
  Widget BottomRight(float x = 0, float y = 0) const { return Do(PinNode, Anchor::BOTTOM_RIGHT, Vec2(x, y)); }
  Widget Pivot(Vec2 pivot) const { return Do(MovePivot, pivot); }
  Widget Scale(float factor) const {
    return Do([=](Node& self) { self.SetLocalScale(factor); });
  }
  /// Anticlockwise.
  Widget Rotate(float degrees) const { return Do(&Node::SetLocalAngles, Vec3(0, 0, degrees)); }
  /// Stays out of its parent's row, column or grid.
  Widget Floating() const { return Do(&Node::Add<IgnoreLayout>); }
  Widget Hidden() const { return Do(&Node::SetActive, false); }

  /// Adds a component to the node, and goes on with that one as the part that matters.
  template <class C, class... Args>
  Widget<C> With(Args&&... args) const {
    return {*node, node->Add<C>(std::forward<Args>(args)...)};
  }

  // For pictures, panels, labels and bars.

  Widget Tint(Color color) const { return Set(&T::SetTint, color); }
  Widget Alpha(float alpha) const { return Set(&T::SetAlpha, alpha); }
  Widget Touchable(bool touchable = true) const { return Set(&T::SetTouchable, touchable); }

  // For labels.

  Widget AlignLeft() const { return Restyle(&TextStyle::align, EAlign::left); }
  Widget AlignRight() const { return Restyle(&TextStyle::align, EAlign::right); }
  Widget AlignTop() const { return Restyle(&TextStyle::verticalAlign, EVerticalAlign::top); }
  Widget OneLine() const { return Restyle(&TextStyle::wrap, false); }
  /// For names and anything else from outside: tags show as they are written.
  Widget Literal() const { return Set(&T::SetLiteral, true); }
  /// One line, as wide as its text: for rows.
  Widget AutoWidth() const { return Set(&T::SetAutoSize, EDirection::horizontal); }
  /// A paragraph, as high as its text: for columns and lists.
  Widget AutoHeight() const { return Set(&T::SetAutoSize, EDirection::vertical); }

  // For buttons.

  /// Calls `action` on each click, for as long as the button and `owner` live.
  Widget OnClick(Lifetime& owner, auto action) const {
    part->Clicked().Subscribe(owner, std::move(action));
    return *this;
  }
  Widget Disabled() const { return Set(&T::SetInteractable, false); }
  /// In place of "click"; empty for a button whose action plays its own.
  Widget Sound(std::string name) const { return Set(&T::SetSound, std::move(name)); }

 private:
  template <class U>
  U& As() const {
    if constexpr (std::same_as<U, Node>) {
      return *node;
    } else {
      return *part;
    }
  }

  Widget Do(auto action, auto... args) const {
    std::invoke(action, *node, args...);
    return *this;
  }

  Widget Set(auto setter, auto value) const {
    (part->*setter)(std::move(value));
    return *this;
  }

  Widget Restyle(auto field, auto value) const {
    TextStyle style = part->Style();
    style.*field = value;
    style.color = part->Tint();
    return Set(&T::SetStyle, style);
  }

  Node* node;
  T* part;
};

Widget(Node&) -> Widget<Node>;

}  // namespace Chainkeep
