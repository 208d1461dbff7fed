#include "services/economy/daily_reset_timer.h"

#include "data/save/save_data.h"
#include "platform/core/timers.h"

namespace Chainkeep {
namespace {

using namespace std::chrono;

JapanTime Now() { return ServerClock::Instance().JapanNow(); }

local_seconds NextResetAfter(JapanTime now) {
  constexpr hours DAY_START{DAILY_RESET_HOUR};
  return floor<days>(now - DAY_START) + days(1) + DAY_START;
}

UtcTime ToUtc(JapanTime time) { return UtcTime(time.time_since_epoch() - JAPAN_UTC_OFFSET); }

}  // namespace

DailyResetTimer::DailyResetTimer() : wasDueAtStart(TryUpdateResetTime()) {
  EveryUpdate().Subscribe(*this, [this] { CheckLive(); });
}

Stream<> DailyResetTimer::ObserveReset() {
  const DailyResetTimer& timer = Instance();
  return timer.wasDueAtStart ? Just().Concat(timer.onReset) : Stream<>(timer.onReset);
}

bool DailyResetTimer::TryUpdateResetTime() {
  const JapanTime now = Now();
  const local_seconds saved = SaveData::Data().NextResetTime();
  const bool isDue = now >= saved;
  // An instant more than a day ahead came from a wrong clock, and would hold back every reset until then.
  if (isDue || saved > now + days(1)) {
    SaveData::Data().SetNextResetTime(NextResetAfter(now));
    SaveData::TrySaveMain();
  }
  return isDue;
}

JapanTime DailyResetTimer::GetNextResetTime() { return NextResetAfter(Now()); }

UtcTime DailyResetTimer::GetNextResetUtcTime() { return ToUtc(GetNextResetTime()); }

// The device's clock says only when to ask; the server's decides.
void DailyResetTimer::CheckLive() {
  if (Service<Device>().UtcNow() < ToUtc(SaveData::Data().NextResetTime())) return;
  if (TryUpdateResetTime()) onReset.Emit();
}

}  // namespace Chainkeep
