#pragma once

#include <chrono>
#include <optional>

#include "framework/core/singleton.h"
#include "platform/core/device.h"

namespace Chainkeep {

using JapanTime = std::chrono::local_time<std::chrono::milliseconds>;
inline constexpr std::chrono::hours JAPAN_UTC_OFFSET{9};

/// The clock of every daily rule: the server's time at start-up plus the real time since, so that setting the
/// device's clock changes nothing. Until it is set, each reading logs an error and gives the device's time.
class ServerClock : public Tova::Singleton<ServerClock> {
 public:
  void Set(UtcTime serverTime);
  bool IsSet() const { return startUpTimeRemote.has_value(); }

  UtcTime UtcNow() const;
  JapanTime JapanNow() const { return JapanTime(UtcNow().time_since_epoch() + JAPAN_UTC_OFFSET); }

 private:
  std::optional<UtcTime> startUpTimeRemote;
  std::chrono::milliseconds startUpTimeLocal{};
};

}  // namespace Chainkeep
