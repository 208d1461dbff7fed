/*
 * Checks when the daily reset reaches its subscribers and what it does to stamina, with server and
 * device clocks set by hand. A case saves a next reset time and subscribes through StartAt, then
 * moves time with Pass and reads the reset count. A reset that is already due arrives during the
 * subscription, so the counts can be checked before a frame has run.
 */
#include "data/save/save_data.h"
#include "services/economy/daily_reset_timer.h"
#include "services/economy/stamina_system.h"
#include "services/economy/stamina_view.h"
#include "support/world_test.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

using namespace std::chrono;

/// In Japan.
constexpr local_days TODAY{2026y / 3 / 10};
// The midnight that ends TODAY: 15:00 UTC on March 10 is 00:00 on March 11 in Japan, so this is
// the same instant as the local time TODAY + days(1).
constexpr sys_seconds MIDNIGHT_UTC = sys_days(2026y / 3 / 10) + 15h;

class DailyReset : public WorldTest {
 protected:
  // Subscribes last, because the subscription already acts on the clocks and the saved time.
  void StartAt(sys_seconds serverTime, local_seconds savedReset, seconds deviceAhead = 0s) {
    ServerClock::Instance().Set(serverTime);
    Service<Device>().SetUtcNow(serverTime + deviceAhead);
    save.SetNextResetTime(savedReset);
    DailyResetTimer::ObserveReset().Subscribe(world, [this] { ++resets; });
  }

  void Pass(seconds time) {
    Service<Device>().SkipTime(time);
    Step(3);
  }

  SaveMainData& save = SaveData::Data();
  int resets = 0;
};

TEST_F(DailyReset, FiresOnceForMissedDaysAndOnceAtEachMidnight) {
  StartAt(MIDNIGHT_UTC - 10s, TODAY - days(3));
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(save.NextResetTime(), TODAY + days(1));
  EXPECT_EQ(DailyResetTimer::GetNextResetUtcTime(), MIDNIGHT_UTC);
  Pass(9s);
  EXPECT_EQ(resets, 1);
  Pass(1s);
  EXPECT_EQ(resets, 2);
  Pass(24h);
  EXPECT_EQ(resets, 3);

  // A subscriber that comes after a reset still hears of it, once and at once.
  int heardLate = 0;
  DailyResetTimer::ObserveReset().Subscribe(world, [&] { ++heardLate; });
  EXPECT_EQ(heardLate, 1);
}

TEST_F(DailyReset, ExactlyMidnightIsDueAndTheNextIsADayLater) {
  StartAt(MIDNIGHT_UTC, TODAY + days(1));
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(save.NextResetTime(), TODAY + days(2));
}

TEST_F(DailyReset, AFastDeviceClockBringsNothingForward) {
  // The server says 23:55 and the device 00:05 of the next day, yet the reset waits until the
  // server's clock gets there.
  StartAt(MIDNIGHT_UTC - 5min, TODAY + days(1), 10min);
  Pass(4min);
  EXPECT_EQ(resets, 0);
  Pass(1min);
  EXPECT_EQ(resets, 1);
}

TEST_F(DailyReset, AnInstantTooFarAheadIsPulledBack) {
  // Left at 400 days ahead, the saved time would hold back the reset for over a year; it has to
  // come at the next midnight instead.
  StartAt(MIDNIGHT_UTC - 1h, TODAY + days(400));
  EXPECT_EQ(resets, 0);
  Pass(1h);
  EXPECT_EQ(resets, 1);
}

TEST_F(DailyReset, StaminaIsRefilledButNeverLoweredAndTheGaugeFollows) {
  save.CurrentStamina() = 0;
  StartAt(MIDNIGHT_UTC - 1h, TODAY);
  EXPECT_TRUE(StaminaSystem::TryConsumeDungeon()) << "the missed reset comes first";
  const Label& gauge = *AddStaminaView(root).GetNode().GetInChildren<Label>();
  Step();
  EXPECT_EQ(gauge.GetText(), "20/25");

  // From 20, taking 15 leaves 5, which pays for one more dungeon and leaves 0. With 4 the next one
  // is refused, and 26 more make 30, above the full 25, which the reset must not cut down.
  StaminaSystem::Add(-15, false);
  EXPECT_TRUE(StaminaSystem::TryConsumeDungeon());
  StaminaSystem::Add(4, false);
  EXPECT_FALSE(StaminaSystem::TryConsumeDungeon());
  StaminaSystem::Add(26, false);
  save.CountDailyRestoreStaminaByAds() = 0;
  Pass(1h);
  EXPECT_EQ(gauge.GetText(), "30/25");
  EXPECT_EQ(save.CountDailyRestoreStaminaByAds(), 4);
}

}  // namespace
}  // namespace Chainkeep
