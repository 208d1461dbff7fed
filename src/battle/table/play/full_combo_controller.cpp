/*
 * Stages the full combo reward: a banner first, and then the player's cannon. Show runs the two
 * back to back, while ShowTutorial stops the battle clock, raises the cannon without firing,
 * explains it on the tutorial overlay, and fires after a tap. Whether the reward has been earned
 * is only stored here, for callers to set and read, until Init clears it.
 */
#include "battle/table/play/full_combo_controller.h"

#include "battle/engine/battle.h"
#include "battle/view/effects/effect_manager.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "framework/core/component_extentions.h"
#include "platform/core/timers.h"
#include "platform/tween/node_tweens.h"

namespace Chainkeep {
namespace {

constexpr float BANNER_SCALE_SECONDS = 0.3f, BANNER_HOLD_SECONDS = 0.8f;
constexpr float LESSON_TAP_DELAY = 0.3f;
constexpr Vec2 LESSON_HIGHLIGHT_SIZE{200, 200};

}  // namespace

void FullComboController::Init() {
  KillTweens(banner);
  banner.SetActive(false);
  isAchieved = false;
}

void FullComboController::IncreaseOffenceByRate(float rate) {
  battle.Player().ComboCannon().IncreaseOffenceByRate(rate);
}

Task<> FullComboController::Show() {
  co_await ShowBanner();
  co_await battle.Player().ComboCannon().ShowAndFire();
}

Task<> FullComboController::ShowTutorial() {
  BattleTimer& clock = battle.Clock();
  // Whoever holds the clock now, such as the pause screen, must not find it running again.
  co_await WaitUntil([&clock] { return clock.IsActive(); });
  clock.Stop();
  co_await ShowBanner();
  FullComboCannon& gun = battle.Player().ComboCannon();
  // Not awaited: the cannon rises while the overlay opens on it.
  Spawn(gun, gun.Show());

  auto& overlay = TutorialSceneManager::Instance();
  overlay.Enter(false);
  overlay.SetUsesArrow(true);
  overlay.Show("tutorial_full_combo", cannon.WorldPosition(), LESSON_HIGHLIGHT_SIZE, ETutorialMessagePos::Up);
  // The highlight is where a player taps first, so it must not let the tap through.
  overlay.SetEnableUIBlocker(true);
  // The wait for a tap starts after this, so a tap left over from play in the first 0.3 seconds
  // does not close the lesson.
  co_await Delay(LESSON_TAP_DELAY);
  co_await overlay.OnTap();
  overlay.SetUsesArrow(false);
  overlay.Exit();

  // The clock stays stopped until the shots are over. The lesson counts as finished only after
  // that, so one that is cut short before then can come again.
  co_await gun.Fire();
  clock.Resume();
  SaveData::Instance().SetTutorialFinished(ETutorial::tutorialFullCombo);
  Log::Info("Full Combo Tutorial Done!");
}

Task<> FullComboController::ShowBanner() {
  Tova::PlaySe("fullComboText");
  banner.SetLocalScale(0).SetActive(true);
  EffectManager::Instance().BirthOnCanvas(EEffect::superSparkleUI, GetNode(), 1.4f);
  banner.SetAsLastSibling();
  co_await Sequence(banner)
      .Append(TweenScale(banner, 1, BANNER_SCALE_SECONDS).SetEase(EEase::outBack))
      .AppendInterval(BANNER_HOLD_SECONDS)
      .Append(TweenScale(banner, 0, BANNER_SCALE_SECONDS).SetEase(EEase::inBack));
  banner.SetActive(false);
}

}  // namespace Chainkeep
