/*
 * Chains three scale steps, each taken by both texts together, and runs the callback after the
 * first one, when the scale is 0 and the change of text cannot be seen.
 */
#include "battle/view/helpers/change_number.h"

#include "platform/tween/node_tweens.h"

namespace Chainkeep {

Sequence ChangeNumber(Node& firstText, Node& secondText, Tween::Callback onChange) {
  const Sequence sequence(firstText);
  sequence.BindTo(secondText);
  const auto scaleBoth = [&](float scale, float seconds, EEase ease) {
    sequence.Append(TweenScale(firstText, scale, seconds).SetEase(ease))
        .Join(TweenScale(secondText, scale, seconds).SetEase(ease));
  };
  scaleBoth(0, 0.15f, EEase::outQuad);
  if (onChange) sequence.AppendCallback(std::move(onChange));
  scaleBoth(1.5f, 0.15f, EEase::outQuad);
  scaleBoth(1, 0.2f, EEase::outBack);
  return sequence;
}

}  // namespace Chainkeep
