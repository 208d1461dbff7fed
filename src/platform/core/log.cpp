/*
 * Offers each log line to the registered listeners, newest first, and prints it to standard error
 * when none claims it. A Capture keeps a pointer to its own listener in a shared list for as long
 * as it lives.
 */
#include "platform/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <ranges>
#include <vector>

namespace Chainkeep::Log {
namespace {

struct Listeners {
  // Recursive, since a listener runs with the lock held and may itself write a line.
  std::recursive_mutex mutex;
  std::vector<const Capture::Listener*> oldestFirst;
};

Listeners& AllListeners() {
  static Listeners listeners;
  return listeners;
}

}  // namespace

void Write(ELogLevel level, std::string_view line) {
  // Indexed by ELogLevel, so the order must match the enum's.
  static constexpr std::array PREFIXES{"", "warning: ", "error: "};
  auto& [mutex, listeners] = AllListeners();
  const std::scoped_lock lock(mutex);
  for (const auto* listener : listeners | std::views::reverse) {
    if ((*listener)(level, line)) return;
  }
  // Not fmt::print, which throws when the line cannot be written, as on a full disk.
  const std::string text = fmt::format("{}{}\n", PREFIXES[static_cast<size_t>(level)], line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

Capture::Capture(Listener listener) : listener(std::move(listener)) {
  auto& [mutex, listeners] = AllListeners();
  const std::scoped_lock lock(mutex);
  // The stored address stays valid because a Capture can be neither copied nor moved.
  listeners.push_back(&this->listener);
}

Capture::~Capture() {
  auto& [mutex, listeners] = AllListeners();
  const std::scoped_lock lock(mutex);
  std::erase(listeners, &listener);
}

}  // namespace Chainkeep::Log
