#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include <glm/geometric.hpp>

#include "platform/core/node.h"
#include "platform/ui/input.h"

namespace Chainkeep {

/// A step of the driver that could not be done. The message ends with what was on screen.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Plays the current world as a player would, through the real input and hit test, stepping it as it goes.
/// Like a player, it gives a target a moment to appear, come to rest and be uncovered, and scrolls it into
/// view. Whatever fails throws a DriverError. docs/driver.md explains paths.
class Driver {
 public:
  /// In seconds of game time.
  static constexpr float PATIENCE = 3, AWAIT_LIMIT = 30;

  /// Whether a touch point seen in two frames in a row has come to rest: what bobs or pulses for ever still
  /// moves slowly enough to hit, up to 4 canvas units a frame.
  static bool IsAtRest(const std::optional<Vec2>& before, const std::optional<Vec2>& now) {
    constexpr float RESTING_UNITS_PER_FRAME = 4;
    return before && now && glm::distance(*before, *now) <= RESTING_UNITS_PER_FRAME;
  }

  /// A path, a node, or a point in canvas units from the screen's centre.
  struct Target : std::variant<std::string, Handle<Node>, Vec2> {
    using variant::variant;
    Target(const char* path) : variant(std::string(path)) {}
    Target(Node& node) : variant(Handle<Node>(node)) {}
  };

  /// `step` advances by one frame; by default it steps the current world.
  explicit Driver(std::function<void()> step = {});

  // Looking. No time passes.

  bool IsVisible(std::string_view path) const;
  /// Whether a touch would reach it now, and it is no disabled control.
  bool CanTap(std::string_view path) const;
  /// The one visible node at that path.
  Node& Find(std::string_view path) const;
  /// Without tags. For a node that is no label, the texts inside it, joined by spaces.
  std::string TextOf(std::string_view path) const;
  std::string Tree() const;

  // Waiting.

  void Step(int frames = 1);
  void Wait(float seconds);
  Node& Await(std::string_view path, float limit = AWAIT_LIMIT);
  void AwaitGone(std::string_view path, float limit = AWAIT_LIMIT);
  /// `what` names the condition in the error.
  void AwaitUntil(const std::function<bool()>& condition, std::string_view what, float limit = AWAIT_LIMIT);
  /// Waits for TextOf(path) to be that text.
  void Expect(std::string_view path, std::string_view text, float limit = PATIENCE);

  // Acting. Each returns after the frame that delivers its last event. A point is touched at once, whatever
  // is there.

  void Tap(const Target& target);
  /// The second tap lands on the same point, whatever is there by then.
  void DoubleTap(const Target& target, int framesBetween = 0);
  void LongPress(const Target& target, float seconds = 1.1f);
  /// Comes to rest before it lets go, so a list does not coast.
  void Drag(const Target& from, const Target& to, int frames = 6);
  void Press(const Target& target);
  /// Moves the pointer in a straight line, to the centre of a node.
  void MoveTo(const Target& target, int frames = 6);
  void Release();
  void Back() { PressKey(EKey::escape); }
  void PressKey(EKey key);
  /// Into the field being edited.
  void Type(std::string text);

 private:
  /// Steps until the condition holds; false if it does not within the limit.
  bool StepUntil(const std::function<bool()>& condition, float limit);
  Node& Resolve(const Target& target, float limit);
  Vec2 AwaitTouchPoint(const Target& target);
  [[noreturn]] void Fail(std::string_view reason) const;

  std::function<void()> step;
};

}  // namespace Chainkeep
