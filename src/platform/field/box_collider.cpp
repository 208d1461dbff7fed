/*
 * Finds where rays meet boxes. Each collider joins a registry on waking; Raycast tests the live
 * ones of a layer, and Intersect clips the ray against the box's three pairs of faces in node
 * space.
 */
#include "platform/field/box_collider.h"

#include "platform/core/world.h"
#include "platform/graphics/registry.h"

namespace Chainkeep {

void BoxCollider::Awake() { Service<Registry<BoxCollider>>().Add(*this); }

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  // The local direction is left unnormalised, which keeps distances in world units.
  const Vec3 start = GetNode().ToLocal(ray.origin);
  const Vec3 direction = GetNode().ToLocal(ray.origin + ray.direction) - start;
  const Vec3 low = center - size * 0.5f - start, high = low + size;

  float enter = -INFINITY, leave = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to these faces: dividing would give infinity or NaN, so the ray misses unless it
    // starts between them.
    if (direction[axis] == 0) {
      if (low[axis] > 0 || high[axis] < 0) return std::nullopt;
      continue;
    }
    const float a = low[axis] / direction[axis], b = high[axis] / direction[axis];
    // A negative direction swaps the faces: low -4, high -2 and direction -1 give a = 4, b = 2, so
    // it enters at 2.
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<RayHit> Raycast(const Ray& ray, std::string_view layer, float maxDistance) {
  std::optional<RayHit> nearest;
  for (BoxCollider* collider : Service<Registry<BoxCollider>>().Live()) {
    const std::optional<float> distance = collider->layer == layer ? collider->Intersect(ray) : std::nullopt;
    if (!distance || *distance > maxDistance) continue;
    // From here only an equally near or nearer collider can replace this hit.
    maxDistance = *distance;
    nearest.emplace(*collider, ray.origin + ray.direction * *distance, *distance);
  }
  return nearest;
}

}  // namespace Chainkeep
