#pragma once

#include <optional>
#include <string>

#include "platform/field/camera.h"

namespace Chainkeep {

/// A box in its node's local space that rays can hit while it is live.
class BoxCollider : public Component {
 public:
  BoxCollider(std::string layer, Vec3 size, Vec3 center = {})
      : layer(std::move(layer)), size(size), center(center) {}

  void Awake() override;
  /// How far along the ray it enters the box. A ray that starts inside does not hit.
  std::optional<float> Intersect(const Ray& ray) const;

  std::string layer;
  Vec3 size, center;
};

struct RayHit {
  BoxCollider& collider;
  Vec3 point;
  float distance;
};

/// The nearest hit among the colliders of one layer.
std::optional<RayHit> Raycast(const Ray& ray, std::string_view layer, float maxDistance);

}  // namespace Chainkeep
