#pragma once

#include "platform/ui/button.h"
#include "platform/ui/fill_bar.h"

namespace Chainkeep {

/// A value that is pressed or dragged along a horizontal track, which is the parent of the knob.
class Slider final : public Control, public IDragHandler {
 public:
  Slider(FillBar& bar, Node& knob);

  /// 0..1 until this is called.
  void SetRange(float min, float max, bool wholeNumbers = false);
  float Value() const { return value; }
  /// Clamps it to the range. Emits Changed if that changes it, as a drag does.
  void SetValue(float newValue);
  void SetValueSilently(float newValue);
  const Stream<float>& Changed() const { return changed; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  FillBar& bar;
  Node& knob;
  float low = 0, high = 1, value = 0;
  bool whole = false;
  Subject<float> changed;
};

}  // namespace Chainkeep
