#pragma once

#include "platform/core/node.h"
#include "platform/graphics/sprite.h"

namespace Chainkeep {

class DrawList;

struct Ray {
  Vec3 origin{};
  /// Of unit length.
  Vec3 direction{0, 0, 1};
};

/// An orthographic camera that looks along its node's z axis at the field: every Drawable that is not under a
/// canvas. Its picture shows only where a CameraView puts it, and conversions follow that view as it moves.
class Camera : public Component {
 public:
  explicit Camera(float orthographicSize = 5) : orthographicSize(orthographicSize) {}

  /// The live camera that woke first. Throws if there is none.
  static Camera& Main();

  Vec3 Forward() const { return GetNode().WorldRotation() * Vec3(0, 0, 1); }

  Vec2 WorldToCanvas(Vec3 point) const;
  Vec2 WorldToScreen(Vec3 point) const;
  /// The local point of an interface node that lies over a point of the field.
  Vec2 WorldToLocal(const Node& interfaceNode, Vec3 point) const;
  /// The point `depth` world units in front of the camera that shows at a canvas point.
  Vec3 CanvasToWorld(Vec2 point, float depth = 0) const;
  Ray CanvasToRay(Vec2 point) const { return {CanvasToWorld(point), Forward()}; }

  /// Draws the field, the size of the canvas, around the list's local origin.
  void Render(DrawList& list) const;
  /// A still of the field as it is now, at `resolution` times the screen's.
  Sprite Capture(float resolution = 0.5f) const;

  void Awake() override;

  /// Half the canvas's height, in world units.
  float orthographicSize;
  /// Painted behind the field. Leave it transparent if the ground fills the picture: every pixel costs.
  Color background = TRANSPARENT;
  /// The field's opaque ground fills the picture wherever the camera goes, so that a view of it over the
  /// whole canvas hides everything behind.
  bool fillsPicture = false;

 private:
  friend class CameraView;

  float CanvasUnitsPerWorldUnit() const;
  /// From the world to canvas units around the picture's centre, with z as depth.
  Mat4 Projection() const;

  Handle<Node> view;
};

}  // namespace Chainkeep
