#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace Chainkeep {

class CameraView;
class Canvas;

/// Takes a still of a canvas and shows it in an image, more or less blurred. The picture is rebuilt only
/// while the blur changes.
class CaptureScreen final : public Component {
 public:
  explicit CaptureScreen(Canvas& source) : source(source) {}

  /// Takes the still, as the canvas is now.
  void RequestCapture();
  void SetApplyImage(Image& image);
  const Sprite& GetSprite() const { return sprite; }

  void ReadyAnimation() { blurSize = 0; }
  /// Each takes a second from the present blur, and replaces the other.
  Tween StartIncreaseBlurAnimation();
  Tween StartDecreaseBlurAnimation();

 private:
  /// The pictures are let go, and the next one starts sharp.
  void OnDisable() override;
  Tween AnimateBlur(float to);
  void Apply();

  Canvas& source;
  Handle<Image> applyImage;
  Sprite capture, sprite;
  Tween animation;
  float blurSize = 0;
};

/// Keeps the live field out of focus until its battle starts, and then clears it from the middle outwards.
class PartialBlurImageEffect final : public Component {
 public:
  explicit PartialBlurImageEffect(CameraView& view) : view(view) {}

  void ReadyAnimation();
  void StartAnimation();

 private:
  CameraView& view;
  Tween animation;
};

}  // namespace Chainkeep
