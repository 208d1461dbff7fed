#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/stream.h"

namespace Chainkeep {

enum class ELanguage { english, japanese };
enum class EHaptic { selection, light, medium, heavy, success, warning, failure };

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// What the game knows of the machine around it; a world service. By default it is a pretend machine, at UTC
/// and in English, whose clocks move with the frames and which opens nothing.
class Device {
 public:
  /// Switches to the real clocks, zone, language and browser.
  void UseSystem();

  /// The calendar clock, which the user may have set to anything.
  UtcTime UtcNow() const;
  /// Time since an arbitrary start. It never jumps back.
  std::chrono::milliseconds Monotonic() const;
  /// Sets the calendar clock, as a user would; Monotonic() does not notice.
  void SetUtcNow(UtcTime now) { calendarOffset += now - UtcNow(); }
  /// Lets time pass on both clocks without any frames, as when the machine sleeps.
  void SkipTime(std::chrono::milliseconds duration) { skipped += duration; }

  /// Hands an address to the browser. A desktop has no app store, so "market:" links open `storePageUrl`.
  void OpenUrl(const std::string& url) const;
  const Stream<std::string>& UrlOpened() const { return urlOpened; }

  /// Asks the main loop to end after this frame.
  void Quit();
  bool IsQuitting() const { return quitting; }
  /// Emits once, inside the first Quit(): the last chance to save.
  const Stream<>& Quitting() const { return onQuit; }

  /// Shakes the machine where it can (a phone's browser), if the player allows it; a desktop has nothing to
  /// shake.
  void Vibrate(EHaptic haptic) const;
  /// Analytics go to the local log and nowhere else.
  static void ReportEvent(std::string_view name);

  ELanguage language = ELanguage::english;
  /// Local time minus UTC.
  std::chrono::seconds zoneOffset{0};
  std::string storePageUrl;
  /// Set by chainkeep-dev.
  bool isDebugBuild = false;
  bool hapticsEnabled = true;
  /// The window loop emits this when the window loses the focus.
  Subject<> focusLost;

 private:
  /// Noon in Japan, far from any daily reset.
  static constexpr UtcTime PRETEND_START =
      std::chrono::sys_days(std::chrono::year(2026) / 1 / 15) + std::chrono::hours(3);

  bool system = false, quitting = false;
  std::chrono::milliseconds skipped{0}, calendarOffset{0};
  Subject<std::string> urlOpened;
  Subject<> onQuit;
};

}  // namespace Chainkeep
