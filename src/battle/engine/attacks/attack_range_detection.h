#pragma once

#include <cmath>

#include "platform/core/math.h"

/// Whether a round body touches a range on the ground plane. Merely meeting its border does not count.
namespace Chainkeep::AttackRangeDetection {

inline bool DetectCircle(Vec3 myPos, float attackRadius, Vec3 opponentPos, float opponentRadius) {
  const float dx = opponentPos.x - myPos.x;
  const float dz = opponentPos.z - myPos.z;
  const float reach = attackRadius + opponentRadius;
  return dx * dx + dz * dz < reach * reach;
}

inline bool DetectRect(Vec3 myPos, float halfWidth, float halfHeight, Vec3 opponentPos,
                       float opponentRadius) {
  const float outX = std::abs(opponentPos.x - myPos.x) - halfWidth;
  const float outZ = std::abs(opponentPos.z - myPos.z) - halfHeight;
  return (outX < opponentRadius && outZ < 0) || (outZ < opponentRadius && outX < 0) ||
         outX * outX + outZ * outZ < opponentRadius * opponentRadius;
}

}  // namespace Chainkeep::AttackRangeDetection
