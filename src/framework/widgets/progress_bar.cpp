/*
 * Converts rates to widths, and slides by setting an eased rate each frame, starting from the
 * width that the bar has now.
 */
#include "framework/widgets/progress_bar.h"

#include "framework/core/component_extentions.h"
#include "platform/core/timers.h"

namespace Chainkeep::Tova {

float ProgressBar::Range() {
  // Both callers read the range before they set a width, so this still sees the untouched bar.
  if (!defaultBarSize) defaultBarSize = barRect.Size().x;
  return *defaultBarSize - barMinSize;
}

void ProgressBar::SetBarSizeByRate(float rate) {
  const float width = barMinSize + Range() * rate;
  barRect.SetSize({rate == 0 ? 0 : width, barRect.Size().y});
}

void ProgressBar::SlideTo(float rate, std::function<void()> onComplete) {
  slide = StartRoutine(Slide(rate, std::move(onComplete)));
}

Task<> ProgressBar::Slide(float rate, std::function<void()> onComplete) {
  // An empty bar is narrower than a positive minimum, which would give a negative rate.
  float from = std::max(0.0f, (barRect.Size().x - barMinSize) / Range());
  if (!seName.empty()) PlaySe(seName);
  for (float t = 0;; co_await NextFrame()) {
    t = AdvanceProgress(t, Time::Delta(), duration);
    const float shown = std::min(1.0f, Lerp(from, rate, Clamp01(Easing::Evaluate(barMovement, t))));
    SetBarSizeByRate(shown);
    if (t == 1) break;
    // From 0.5 to 1.3 the bar is full at an eased 0.625, then restarts from 0 towards 0.3.
    if (shown == 1 && rate > 1) {
      rate -= 1;
      from = t = 0;
    }
  }
  if (onComplete) onComplete();
}

}  // namespace Chainkeep::Tova
