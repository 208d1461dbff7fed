#include "services/boot/boot_animation_controller.h"

#include "platform/core/timers.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"

namespace Chainkeep {

Task<> BootAnimationController::Play(std::function<void()> onComplete) {
  proceedFlag = false;
  vurtLogo.SetAlpha(0);
  mirrelLogo.SetAlpha(0);
  co_await TweenAlpha(vurtLogo, 1, fadeDuration);
  co_await Delay(1);
  co_await TweenAlpha(vurtLogo, 0, fadeDuration);
  co_await TweenAlpha(mirrelLogo, 1, fadeDuration);
  curtain.SetActive(false);
  co_await Delay(0.5f);
  co_await WaitUntil([this] { return proceedFlag; });
  co_await TweenAlpha(mirrelLogo, 0, fadeDuration);
  if (onComplete) onComplete();
}

}  // namespace Chainkeep
