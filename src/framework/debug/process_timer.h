#pragma once

#include <chrono>
#include <optional>

#include "platform/core/log.h"

namespace Chainkeep::Tova {

/// A stopwatch on the machine's own clock, for measuring work. It is made stopped.
class ProcessTimer {
 public:
  using Clock = std::chrono::steady_clock;

  /// Starts or resumes.
  void Start() { startedAt = startedAt.value_or(Clock::now()); }
  void Stop() {
    banked = GetResult();
    startedAt.reset();
  }
  void Reset() { *this = {}; }
  Clock::duration GetResult() const { return startedAt ? banked + (Clock::now() - *startedAt) : banked; }

 private:
  Clock::duration banked{};
  std::optional<Clock::time_point> startedAt;
};

/// Logs how long its scope took.
class ScopedProcessTimer {
 public:
  ScopedProcessTimer() { timer.Start(); }
  ScopedProcessTimer(const ScopedProcessTimer&) = delete;
  ScopedProcessTimer& operator=(const ScopedProcessTimer&) = delete;
  ~ScopedProcessTimer() {
    Log::Info("Process Time : {}msec", std::chrono::duration<double, std::milli>(timer.GetResult()).count());
  }

 private:
  ProcessTimer timer;
};

}  // namespace Chainkeep::Tova
