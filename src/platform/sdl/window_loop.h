#pragma once

#include <chrono>
#include <optional>

#include "platform/sdl/display.h"

union SDL_Event;

namespace Chainkeep {

/// Paces the game's steps on a display that calls once per frame at its own rate, by the times at which the
/// display began its frames: they are as even as the display, where the moment that each call comes is not
/// (in a busy page it wanders by most of a frame), so a 30 Hz game keeps to every other frame of a 60 Hz
/// display.
class FramePacer {
 public:
  /// The steps that the frame begun at `frameTime` (from any fixed moment) takes: none when it comes early
  /// for the next step, more than one to catch up after a slow frame, at most MAX_STEPS. The first frame
  /// takes one.
  int StepsFor(std::chrono::nanoseconds frameTime);

  static constexpr int MAX_STEPS = 5;

 private:
  std::optional<std::chrono::nanoseconds> due;
};

/// Runs the current world in a window at the pace of the wall clock, and feeds it the window's events.
class WindowLoop {
 public:
  explicit WindowLoop(Display& display);

  /// Waits until a frame is due and steps the world once. It draws only when it has caught up with the clock,
  /// so a slow machine shows fewer frames of a game that runs at full speed.
  void Step();
  /// For a caller that is called once per frame of the display and may not wait, as the browser is, with the
  /// time at which the display began the frame: steps as often as FramePacer says, then draws.
  void StepFrame(std::chrono::nanoseconds frameTime);

 private:
  using Clock = std::chrono::steady_clock;

  void Dispatch(const SDL_Event& event);
  void DispatchWindow(int windowEvent);
  void FitScreen();
  void FollowTextFocus();
  Vec2 ToCanvas(int x, int y) const;

  Display& display;
  Clock::time_point due = Clock::now();
  int undrawnSteps = 0;
  FramePacer pacer;
  /// Above 1 on a high-density display, where events count in larger points.
  float pixelsPerPoint = 1;
};

}  // namespace Chainkeep
