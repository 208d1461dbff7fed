#include "platform/core/log.h"

#include <array>
#include <mutex>
#include <ranges>
#include <vector>

namespace Chainkeep::Log {
namespace {

struct Listeners {
  std::recursive_mutex mutex;
  std::vector<const Capture::Listener*> oldestFirst;
};

Listeners& AllListeners() {
  static Listeners listeners;
  return listeners;
}

}  // namespace

void Write(ELogLevel level, std::string_view line) {
  static constexpr std::array PREFIXES{"", "warning: ", "error: "};
  auto& [mutex, listeners] = AllListeners();
  const std::scoped_lock lock(mutex);
  for (const auto* listener : listeners | std::views::reverse) {
    if ((*listener)(level, line)) return;
  }
  fmt::print(stderr, "{}{}\n", PREFIXES[static_cast<size_t>(level)], line);
}

Capture::Capture(Listener listener) : listener(std::move(listener)) {
  auto& [mutex, listeners] = AllListeners();
  const std::scoped_lock lock(mutex);
  listeners.push_back(&this->listener);
}

Capture::~Capture() {
  auto& [mutex, listeners] = AllListeners();
  const std::scoped_lock lock(mutex);
  std::erase(listeners, &listener);
}

}  // namespace Chainkeep::Log
