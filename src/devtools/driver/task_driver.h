#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "devtools/driver/driver.h"
#include "platform/core/task.h"

namespace Chainkeep {

/// The driver's waits and taps for a script that runs as a task in the game's own frames, where nothing may
/// step the world itself, as in the page, whose browser calls the game once a frame. Each wait spans frames;
/// a failure throws a DriverError, as the driver's do. It scrolls nothing into view.
class TaskDriver {
 public:
  static bool IsVisible(std::string_view path);
  static bool CanTap(std::string_view path);

  /// In seconds of game time, as the driver counts them.
  static Task<> Wait(float seconds);
  /// `what` names the condition in the error.
  static Task<> AwaitUntil(std::function<bool()> condition, std::string what,
                           float limit = Driver::AWAIT_LIMIT);
  static Task<> Await(std::string path, float limit = Driver::AWAIT_LIMIT);
  /// Once the object has come to rest where a touch reaches it.
  static Task<> Tap(std::string path);
};

}  // namespace Chainkeep
