/*
 * Loops a 0.6-second wiggle, tilting and swelling the node together, until it is stopped.
 */
#include "collection/boxes/treasure_box_animation.h"

#include "platform/tween/node_tweens.h"

namespace Chainkeep {

void TreasureBoxAnimation::Play() {
  constexpr float CYCLE_SECONDS = 0.6f, SWELL = 1.05f;
  constexpr Vec3 TILT{0, 0, 7.5f};
  // Restores scale 1 first, so a restart doesn't swell from a half-grown size.
  Stop();
  sequence = Sequence(*this)
                 .Append(TweenSpin(GetNode(), TILT, CYCLE_SECONDS).From(-TILT).SetEase(Flash(4)))
                 .Join(TweenScale(GetNode(), SWELL, CYCLE_SECONDS).SetEase(Flash(2)))
                 .SetLoops(LOOP_FOREVER);
}

void TreasureBoxAnimation::Stop() {
  // Killed before the reset, or the tween could overwrite the pose.
  sequence.Kill();
  GetNode().SetLocalAngles({}).SetLocalScale(1);
}

}  // namespace Chainkeep
