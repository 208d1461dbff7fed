#pragma once

#include <chrono>

#include "platform/sdl/display.h"

union SDL_Event;

namespace Chainkeep {

/// Runs the current world in a window at the pace of the wall clock, and feeds it the window's events.
class WindowLoop {
 public:
  explicit WindowLoop(Display& display);

  /// Waits until a frame is due and steps the world once. It draws only when it has caught up with the clock,
  /// so a slow machine shows fewer frames of a game that runs at full speed.
  void Step();
  /// For a caller that is called once per frame of the display and may not wait, as the browser is: steps as
  /// often as the clock asks (none if the display's frame comes early, a few to catch up), then draws.
  void StepFrame();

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
  /// Above 1 on a high-density display, where events count in larger points.
  float pixelsPerPoint = 1;
};

}  // namespace Chainkeep
