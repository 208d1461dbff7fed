#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/core/math.h"

namespace Chainkeep::Tova::Mathf {

/// Moves a float, Vec2 or Vec3 the share `speed` (at most 1) of the way to `target`, or onto it, setting
/// `reached`, when it is nearer than `eps`. For vectors `eps` is a squared distance.
template <class T>
T Approach(bool& reached, T target, T current, float speed, float eps) {
  const T gap = target - current;
  if constexpr (std::is_floating_point_v<T>) {
    reached = std::abs(gap) < eps;
  } else {
    reached = glm::dot(gap, gap) < eps;
  }
  return reached ? target : current + gap * std::min(speed, 1.0f);
}

}  // namespace Chainkeep::Tova::Mathf
