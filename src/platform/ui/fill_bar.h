#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace Chainkeep {

/// A bar that fills from the left. It stretches an image over that share of the image's parent, so a 9-slice
/// fill keeps its round ends.
class FillBar final : public Component {
 public:
  explicit FillBar(Image& fill, float initial = 0);

  /// 0..1.
  float Value() const { return value; }
  /// These stop an animation. A maximum of 0 gives an empty bar.
  void SetValue(float share);
  void SetValue(float amount, float newMaximum);
  /// The one last given, or 1.
  float Maximum() const { return maximum; }
  Tween AnimateTo(float share, float seconds = 0.3f);

  /// The colour of the fill.
  Color Tint() const { return fill.Tint(); }
  void SetTint(Color color) { fill.SetTint(color); }
  Image& Fill() const { return fill; }

 private:
  void Show(float share);

  Image& fill;
  float value = 0, maximum = 1;
  Tween animation;
};

}  // namespace Chainkeep
