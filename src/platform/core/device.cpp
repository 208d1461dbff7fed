/*
 * Answers questions about time, language and the browser either from the real machine or from a
 * pretend one driven by the frame count. UseSystem() chooses the real one; the other methods test
 * that switch on each call. Skipped time moves both clocks, while the calendar offset moves only
 * UtcNow().
 */
#include "platform/core/device.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

EM_JS_DEPS(device, "$UTF8ToString");
// A new tab; the game's own tab stays where it is.
EM_JS(void, OpenInBrowser, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

// Where the browser has no vibration (a desktop's, Safari) the call does nothing.
EM_JS(void, VibrateInBrowser, (int milliseconds), {
  if (navigator.vibrate) navigator.vibrate(milliseconds);
});

#endif

#include "platform/core/log.h"

namespace Chainkeep {
namespace {

using std::chrono::milliseconds;

ELanguage SystemLanguage() {
  // The first variable that is set and not empty decides alone: with LC_ALL=en_US and LANG=ja_JP
  // the answer is English.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (!locale || !*locale) continue;
    return std::string_view(locale).starts_with("ja") ? ELanguage::japanese : ELanguage::english;
  }
  return ELanguage::english;
}

std::chrono::seconds SystemZoneOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

#ifdef __EMSCRIPTEN__
void LaunchBrowser(const std::string& url) { OpenInBrowser(url.c_str()); }

void Shake(EHaptic haptic) {
  // One duration for each EHaptic in its declared order, from selection at 10 to failure at 60. A
  // new kind needs an entry here, or at() throws.
  constexpr std::array<int, 7> MILLISECONDS{10, 15, 25, 40, 30, 40, 60};
  VibrateInBrowser(MILLISECONDS.at(static_cast<size_t>(haptic)));
}
#else
void Shake(EHaptic) {}

void LaunchBrowser(std::string url) {
  std::string opener = "xdg-open";
  // The argument list needs writable characters, hence the local string and the url taken by
  // value.
  const std::array<char*, 3> arguments{opener.data(), url.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    return Log::Warning("Could not start {} for {}", opener, url);
  }
  // A finished child stays in the process table until it is waited for. A thread of its own does
  // that, so the caller never blocks on the browser.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
#endif

}  // namespace

void Device::UseSystem() {
  system = true;
  language = SystemLanguage();
  // The offset is read once, here, so a later change to summer time is not picked up by itself.
  zoneOffset = SystemZoneOffset();
}

UtcTime Device::UtcNow() const {
  // Monotonic() already contains the skipped time, so only the branch for the system clock adds
  // it.
  if (!system) return PRETEND_START + Monotonic() + calendarOffset;
  return floor<milliseconds>(std::chrono::system_clock::now()) + skipped + calendarOffset;
}

milliseconds Device::Monotonic() const {
  // Multiplying before dividing keeps the milliseconds: frame 45 gives 1500.
  if (!system) return milliseconds(Time::Frame() * 1000 / Time::FRAMES_PER_SECOND) + skipped;
  // The boot clock, unlike the steady one, keeps counting while the machine sleeps. A browser has only its
  // page's clock, which starts with the page.
#ifdef __EMSCRIPTEN__
  constexpr clockid_t CLOCK = CLOCK_MONOTONIC;
#else
  constexpr clockid_t CLOCK = CLOCK_BOOTTIME;
#endif
  timespec now{};
  clock_gettime(CLOCK, &now);
  return milliseconds(now.tv_sec * 1000 + now.tv_nsec / 1'000'000) + skipped;
}

void Device::OpenUrl(const std::string& url) const {
  const std::string& address = url.starts_with("market:") ? storePageUrl : url;
  if (system) LaunchBrowser(address);
  // Listeners get the address after the store link is replaced, and on the pretend machine too.
  urlOpened.Emit(address);
}

void Device::Vibrate(EHaptic haptic) const {
  if (system && hapticsEnabled) Shake(haptic);
}

void Device::Quit() {
  // The flag is set before emitting, so a listener that calls Quit() again does not start a second
  // round.
  if (!std::exchange(quitting, true)) onQuit.Emit();
}

void Device::ReportEvent(std::string_view name) { Log::Info("Analytics event: {}", name); }

}  // namespace Chainkeep
