#pragma once

#include "framework/core/singleton.h"
#include "platform/field/camera.h"
#include "platform/ui/canvas.h"

namespace Chainkeep {

/// Finds the points of the interface that lie over points of the battlefield.
class CanvasPosManager final : public Tova::SingletonComponent<CanvasPosManager> {
 public:
  explicit CanvasPosManager(Camera& worldCamera) : worldCamera(worldCamera) {}

  /// A local point of `rect`.
  Vec2 GetCanvasPos(const Node& rect, Vec3 worldPos) const {
    return worldCamera->WorldToLocal(rect, worldPos);
  }

 private:
  Handle<Camera> worldCamera;
};

/// Keeps the reference width in view of its node's camera on screens that are narrower than the reference.
class CameraSizeAdjuster final : public Component {
 public:
  void FitToCanvas() const;

 private:
  void Awake() override;

  float originalOrthographicSize = 0;
};

using SafeAreaPadding = SafeArea;

/// Turns its node to the main camera and pulls it towards that camera's height and depth.
class SpriteLookAtCamera final : public Component {
 public:
  void LookAt() const;

  float depthOffset = 0;
};

}  // namespace Chainkeep
