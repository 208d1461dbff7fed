#pragma once

#include "platform/field/camera.h"
#include "platform/graphics/drawable.h"
#include "platform/tween/curve.h"

namespace Chainkeep {

/// Shows a camera's picture on a canvas, centred on this node and as large as the canvas. It slides and fades
/// with its layer, and costs nothing while that is not drawn.
class CameraView : public Drawable {
 public:
  explicit CameraView(Camera& camera) : camera(camera) {}

  void Awake() override { camera->view = GetNode(); }
  void Draw(DrawList& list) const override;

  /// In canvas units. Above zero, a blurred copy of the picture is laid over it through the mask.
  float blurRadius = 0;
  /// How much of the blurred copy shows, by height: 0 at the bottom, 1 at the top.
  Curve blurMask;
  /// Added to the mask, so that 1 blurs everything.
  float blurMaskOffset = 0;

 private:
  void DrawBlur(DrawList& list) const;

  Handle<Camera> camera;
};

}  // namespace Chainkeep
