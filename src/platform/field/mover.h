#pragma once

#include "platform/core/frame_clock.h"
#include "platform/core/node.h"

namespace Chainkeep {

/// Moves its node at a constant velocity, in world units a second of scaled time.
class Mover : public Component {
 public:
  explicit Mover(Vec3 velocity = {}) : velocity(velocity) {}

  void Update() override { GetNode().SetWorldPosition(GetNode().WorldPosition() + velocity * Time::Delta()); }

  Vec3 velocity;
};

}  // namespace Chainkeep
