#include "home/world/restore_stamina.h"

#include "data/parameters/constants.h"
#include "data/save/save_data.h"
#include "data/text/tag_processor.h"
#include "framework/core/component_extentions.h"
#include "home/mode_bar/mode_select_overlay_scene_manager.h"
#include "platform/core/device.h"
#include "platform/tween/tween.h"
#include "services/ads/confirm_ad_reward_dialog.h"
#include "services/economy/daily_reset_timer.h"
#include "services/economy/stamina_system.h"

namespace Chainkeep {
namespace {

/// Seconds that the dialog gets to close in.
constexpr float CHIME_DELAY = 0.5f;

/// The hour of the daily reset on the player's own clock.
int LocalResetHour() {
  using namespace std::chrono;
  const UtcTime local = DailyResetTimer::GetNextResetUtcTime() + Service<Device>().zoneOffset;
  return static_cast<int>(floor<hours>(local - floor<days>(local)).count());
}

void GrantStamina() {
  StaminaSystem::Add(PURCHASE_STAMINA_AMOUNT, true);
  auto& bar = ModeSelectOverlaySceneManager::Instance();
  DelayedCall(bar, CHIME_DELAY, [&bar] {
    Tova::PlaySe("trap_1");
    bar.InvalidatePropertyTexts(true);
  });
}

/// After a video, or once the offer has taken the diamonds.
void OnRestoreChosen(bool isDiamond) {
  if (!isDiamond) --SaveData::Data().CountDailyRestoreStaminaByAds();
  GrantStamina();
}

}  // namespace

void ShowRestoreStaminaDialog() {
  ConfirmAdRewardDialog& dialog = ConfirmAdRewardDialog::Instance();
  dialog.Set(Tova::GetText("buy_stamina"),
             GetTextWith("buy_stamina_ask", PURCHASE_STAMINA_AMOUNT, LocalResetHour()),
             SaveData::Data().CountDailyRestoreStaminaByAds(), MAX_DAILY_RESTORE_STAMINA_BY_ADS,
             ConfirmAdRewardDialog::EPayWith::diamond, 0, 0, OnRestoreChosen);
  dialog.Enter();
}

}  // namespace Chainkeep
