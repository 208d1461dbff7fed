#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace Chainkeep {

enum class ELogLevel { info, warning, error };

/// The process's log. Lines go to standard error unless a Capture takes them. Safe on any thread.
namespace Log {

void Write(ELogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(ELogLevel::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(ELogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(ELogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

/// Sees every line for as long as it lives. The newest capture sees a line first, and returns true to keep
/// it from the older ones and from standard error.
class Capture {
 public:
  using Listener = std::function<bool(ELogLevel, std::string_view)>;

  explicit Capture(Listener listener);
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

 private:
  Listener listener;
};

}  // namespace Log
}  // namespace Chainkeep
