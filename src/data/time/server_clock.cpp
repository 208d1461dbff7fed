/*
 * Pairs a server time with a monotonic reading taken as it is set; later times add the monotonic
 * difference to it.
 */
#include "data/time/server_clock.h"

namespace Chainkeep {

void ServerClock::Set(UtcTime serverTime) {
  startUpTimeRemote = serverTime;
  startUpTimeLocal = Service<Device>().Monotonic();
}

UtcTime ServerClock::UtcNow() const {
  const Device& device = Service<Device>();
  if (startUpTimeRemote) return *startUpTimeRemote + (device.Monotonic() - startUpTimeLocal);
  Log::Error("まだサーバーから時間を取得できていません");
  return device.UtcNow();
}

}  // namespace Chainkeep
