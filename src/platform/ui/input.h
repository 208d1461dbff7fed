#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/stream.h"
#include "platform/ui/pointer.h"

namespace Chainkeep {

enum class EKey { escape, enter, backspace, left, right, up, down };

/// The one touch and the keyboard; a world service. The window or the driver feeds it at any time, and it
/// delivers what it was fed, in order, in the next frame's input phase. Positions are canvas units from the
/// centre of the screen.
class Input : public Lifetime {
 public:
  static constexpr float DRAG_THRESHOLD = 12;
  static constexpr float LONG_PRESS_SECONDS = 0.5f;

  Input();

  // Feeding.

  /// Ignored while a press is held, as a second finger is.
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);
  /// The pointer is over nothing any more: the finger was lifted or the mouse left the window.
  void Leave();
  /// At the pointer's position; positive is away from the user.
  void Wheel(float notches);
  void PressKey(EKey key);
  /// Finished UTF-8 text.
  void Type(std::string text);
  /// The input method's unfinished text, which replaces the one before.
  void Compose(std::string text);

  // Reading.

  Vec2 Position() const { return event.position; }
  bool IsPressed() const { return touch.has_value(); }
  /// Whether the press came in this frame.
  bool WasPressed() const { return pressFrame == Time::Frame(); }

  /// Every press, wherever it lands, ahead of its handlers.
  const Stream<PointerEvent>& Pressed() const { return pressed; }
  const Stream<EKey>& KeyPressed() const { return keyPressed; }
  /// Escape is the back key.
  Stream<> BackPressed() const;
  const Stream<std::string>& Typed() const { return typed; }
  const Stream<std::string>& Composed() const { return composed; }

  /// The field being edited, if any. The window runs the input method beside it meanwhile.
  Handle<Node> textFocus;

 private:
  /// What a press has captured, until its release.
  struct Touch {
    Handle<Node> origin, pressTarget, clickTarget, longPressTarget;
    double pressTime = 0;
    bool moved = false;
  };

  void Deliver();
  /// Moves the pointer. Returns the node that hears of what happens there.
  Node* PointAt(Vec2 position);
  void Hover(Node* target);
  void BeginTouch(Vec2 position);
  void MoveTouch(Vec2 position);
  void BeginDrag();
  void EndTouch(Vec2 position);
  void CheckLongPress();

  std::vector<std::function<void()>> queue;
  PointerEvent event;
  std::optional<Touch> touch;
  std::vector<Handle<Node>> hovered;
  int64_t pressFrame = -1;
  Subject<PointerEvent> pressed;
  Subject<EKey> keyPressed;
  Subject<std::string> typed, composed;
};

}  // namespace Chainkeep
