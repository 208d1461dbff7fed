/*
 * Turns a share into the right anchor of the fill image, with each value, set or animated, going
 * through Show.
 */
#include "platform/ui/fill_bar.h"

namespace Chainkeep {

FillBar::FillBar(Image& fill, float initial) : fill(fill) { Show(initial); }

void FillBar::SetValue(float share) {
  // A tween left running would overwrite the new value at its next step.
  animation.Kill();
  Show(share);
}

void FillBar::SetValue(float amount, float newMaximum) {
  maximum = newMaximum;
  SetValue(maximum > 0 ? amount / maximum : 0);
}

Tween FillBar::AnimateTo(float share, float seconds) {
  animation.Kill();
  return animation = TweenValue(*this, value, Clamp01(share), seconds, [this](float step) { Show(step); });
}

void FillBar::Show(float share) {
  value = share > 0 ? std::min(share, 1.0f) : 0;  // Not a number counts as empty.
  fill.GetNode().SetAnchors({0, 0}, {value, 1});
  fill.SetEnabled(value > 0);
}

}  // namespace Chainkeep
