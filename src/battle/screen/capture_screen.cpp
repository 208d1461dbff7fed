/*
 * Holds a still picture whose blur is tweened, and a camera blur that is tweened away from the
 * live view. For the still, each tween step stores the new size and rebuilds the shown sprite
 * through Apply. For the live view, the tween writes the camera view's own blur fields and no
 * picture is made. Both kill the running tween before they start another, as two of them would
 * write the same field in turn.
 */
#include "battle/screen/capture_screen.h"

#include "platform/field/camera_view.h"
#include "platform/graphics/capture.h"
#include "platform/ui/canvas.h"

namespace Chainkeep {
namespace {

constexpr float ANIMATION_SECONDS = 1, CAPTURE_RESOLUTION = 0.5f;
constexpr float END_BLUR_SIZE = 10, LIVE_BLUR_SIZE = 2, START_BLEND_RATIO_OFFSET = 3;
/// The radius in canvas units for a blur size of 1.
constexpr float STILL_RADIUS = 2.4f, LIVE_RADIUS = 5;

}  // namespace

void CaptureScreen::RequestCapture() {
  capture = Capture([this](DrawList& list) { source.Render(list); }, CAPTURE_RESOLUTION);
  Apply();
}

void CaptureScreen::SetApplyImage(Image& image) {
  applyImage = image;
  image.SetSprite(sprite);
}

Tween CaptureScreen::StartIncreaseBlurAnimation() { return AnimateBlur(END_BLUR_SIZE); }

Tween CaptureScreen::StartDecreaseBlurAnimation() { return AnimateBlur(0); }

void CaptureScreen::OnDisable() {
  animation.Kill();
  // Without this, the next still would start with the blur at which the screen was disabled.
  ReadyAnimation();
  capture = sprite = {};
  if (applyImage) applyImage->SetSprite(sprite);
  applyImage = nullptr;
}

Tween CaptureScreen::AnimateBlur(float to) {
  animation.Kill();
  return animation = TweenValue(*this, blurSize, to, ANIMATION_SECONDS, [this](float size) {
                       blurSize = size;
                       Apply();
                     }).UseRealTime();
}

void CaptureScreen::Apply() {
  // Works from the sharp still each time, so blur does not pile up: size 10 gives a radius of 10 *
  // 2.4 = 24. At 0 the still itself is shown.
  sprite = blurSize > 0 ? Blur(capture, blurSize * STILL_RADIUS) : capture;
  if (applyImage) applyImage->SetSprite(sprite);
}

void PartialBlurImageEffect::ReadyAnimation() {
  animation.Kill();
  view.blurRadius = LIVE_BLUR_SIZE * LIVE_RADIUS;
  view.blurMask = {{{0, 0}, {0.6f, -1}, {1, 0}}};
  view.blurMaskOffset = START_BLEND_RATIO_OFFSET;
}

void PartialBlurImageEffect::StartAnimation() {
  animation.Kill();
  // After ReadyAnimation only the mask's offset moves, from 3 to 0. The radius stays at 2 * 5 = 10
  // until the end and then drops to 0.
  animation = TweenValue(*this, view.blurMaskOffset, 0, ANIMATION_SECONDS, [this](float offset) {
                view.blurMaskOffset = offset;
              }).OnComplete([this] { view.blurRadius = 0; });
}

}  // namespace Chainkeep
