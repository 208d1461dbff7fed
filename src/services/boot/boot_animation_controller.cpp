#include "services/boot/boot_animation_controller.h"

#include "platform/core/frame_clock.h"
#include "platform/core/timers.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"

namespace Chainkeep {

void BootAnimationController::Awake() {
  Spawn(*this, [this]() -> Task<> {
    co_await WaitUntil([] { return Time::Frame() > 1 && Service<BootPlan>().HasFirstContent(); });
    CanvasGroup& title = makeMirrelLogo();
    title.SetAlpha(0);
    mirrelLogo = title;
  });
}

Task<> BootAnimationController::Play(std::function<void()> onComplete) {
  proceedFlag = false;
  vurtLogo.SetAlpha(0);
  if (mirrelLogo) mirrelLogo->SetAlpha(0);
  co_await TweenAlpha(vurtLogo, 1, fadeDuration);
  co_await Delay(1);
  // It stays while what the title and the first screens read is still on its way.
  co_await WaitUntil([] { return Service<BootPlan>().HasFirstContent(); });
  co_await TweenAlpha(vurtLogo, 0, fadeDuration);
  // Made seconds ago, unless the logo was played faster than that or its content has only just come.
  co_await WaitUntil([this] { return static_cast<bool>(mirrelLogo); });
  co_await TweenAlpha(*mirrelLogo, 1, fadeDuration);
  curtain.SetActive(false);
  co_await Delay(0.5f);
  co_await WaitUntil([this] { return proceedFlag; });
  co_await TweenAlpha(*mirrelLogo, 0, fadeDuration);
  if (onComplete) onComplete();
}

}  // namespace Chainkeep
