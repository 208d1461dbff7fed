/*
 * Turns a press or drag on the track into a value, and shows it on the bar and the knob.
 * SetValueSilently does the rounding, clamping and showing for all paths; SetValue adds the event.
 */
#include "platform/ui/slider.h"

namespace Chainkeep {

Slider::Slider(FillBar& bar, Node& knob) : bar(bar), knob(knob) { SetValueSilently(0); }

void Slider::SetRange(float min, float max, bool wholeNumbers) {
  low = min;
  high = std::max(min, max);
  whole = wholeNumbers;
  SetValueSilently(value);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueSilently(newValue);
  if (value != before) changed.Emit(value);
}

void Slider::SetValueSilently(float newValue) {
  value = std::clamp(whole ? std::round(newValue) : newValue, low, high);
  bar.SetValue(value - low, high - low);
  knob.SetAnchor({bar.Value(), 0.5f});
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Node& track = *knob.Parent();
  const Rect rect = track.LocalRect();
  if (IsInteractable() && rect.size.x > 0) {
    // In a range of 10 to 20, a quarter of the way along gives 12.5, or 13 in whole numbers.
    SetValue(Lerp(low, high, (event.In(track).x - rect.min.x) / rect.size.x));
  }
}

}  // namespace Chainkeep
