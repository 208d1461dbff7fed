/*
 * Runs a screen cover in three steps, fade in, wait and fade out, by chaining the completion of
 * one tween to the next step.
 */
#include "framework/animation/fader.h"

#include "framework/animation/tween_unit.h"

namespace Chainkeep::Tova {

void Fader::doAwake() {
  image = GetNode().Require<Image>();
  image->SetAlpha(0);
  image->SetTouchable(false);
}

Fader& Fader::Fade(float fadeDuration, float waitDuration) {
  image->SetTouchable(true);
  TwFade(*image, 1, fadeDuration).OnComplete([=, this] {
    Delay(waitDuration).Subscribe(*this, [=, this] { Uncover(fadeDuration); });
  });
  return *this;
}

Fader& Fader::OnComplete(std::function<void()> action) {
  completeAction = std::move(action);
  return *this;
}

void Fader::Uncover(float fadeDuration) {
  TwFade(*image, 0, fadeDuration).OnComplete([this] { image->SetTouchable(false); });
  // Emptied before the call, so the action may set another one for the next fade without losing
  // it.
  if (completeAction) std::exchange(completeAction, nullptr)();
}

}  // namespace Chainkeep::Tova
