#pragma once

#include "data/time/server_clock.h"
#include "platform/core/stream.h"

namespace Chainkeep {

/// Tells when a new game day begins: at midnight in Japan, by the server's clock. Any number of missed days
/// makes one reset. It starts on its first use, which must follow the login.
class DailyResetTimer : public Tova::Singleton<DailyResetTimer>, public Lifetime {
 public:
  DailyResetTimer();

  /// The reset that was due at start-up, if any, at once and however late one subscribes; then each new one.
  static Stream<> ObserveReset();
  /// True if a reset was due, once the saved instant has been moved on and written.
  static bool TryUpdateResetTime();
  /// After now, and at most 24 hours ahead.
  static JapanTime GetNextResetTime();
  static UtcTime GetNextResetUtcTime();

 private:
  void CheckLive();

  bool wasDueAtStart;
  Subject<> onReset;
};

}  // namespace Chainkeep
