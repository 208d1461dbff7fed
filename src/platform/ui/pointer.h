#pragma once

#include "platform/core/node.h"

// What a component implements to hear of the one touch, be it a mouse or a finger. An event goes to the
// nearest node with a live handler of its kind, from the touched node upwards.
namespace Chainkeep {

/// Positions are world x and y of the interface: canvas units from the centre of the screen.
struct PointerEvent {
  Vec2 position{};
  /// Since the previous event.
  Vec2 delta{};
  Vec2 pressPosition{};
  /// The frontmost node that takes touches at `position`.
  Handle<Node> hit;
  /// The node whose handler runs the present drag.
  Handle<Node> dragged;

  /// The position in the local space of `node`.
  Vec2 In(const Node& node) const { return node.ToLocal(Vec3(position, 0)); }
};

/// A node with a live handler of any kind takes touches all over its rectangle, with or without a picture.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
};

/// Whoever gets the press gets its release, wherever that happens. A drag that another node takes over
/// releases it early.
class IPressHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
};

/// A press and a release on the same node, with no long press and no drag of another node in between.
class IClickHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// Once per press, after Input::LONG_PRESS_SECONDS without moving.
class ILongPressHandler : public virtual IPointerHandler {
 public:
  virtual void OnLongPress(const PointerEvent&) = 0;
};

/// Unlike the others, every handler from the node under the pointer upwards hears these.
class IHoverHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

/// A drag begins once the press has moved by Input::DRAG_THRESHOLD.
class IDragHandler : public virtual IPointerHandler {
 public:
  /// False offers the drag to the handlers further up first, as a list does with a drag across its axis.
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// A drag was released over this node. Comes before the dragged node's OnEndDrag.
class IDropHandler : public virtual IPointerHandler {
 public:
  virtual void OnDrop(const PointerEvent&) = 0;
};

class IWheelHandler : public virtual IPointerHandler {
 public:
  /// `delta.y` is the number of notches turned away from the user.
  virtual void OnWheel(const PointerEvent&) = 0;
};

/// Clicks on a node as a stream, for what is tapped but is no button: a backdrop, a card, a message.
class ClickArea final : public Component, public IClickHandler {
 public:
  const Stream<>& Clicked() const { return clicked; }
  void OnPointerClick(const PointerEvent&) override { clicked.Emit(); }

 private:
  Subject<> clicked;
};

}  // namespace Chainkeep
