#pragma once

#include "platform/core/component.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

/// Wiggles its node without end, to show that a reward is waiting.
class TreasureBoxAnimation final : public Component {
 public:
  /// From the starting pose, also if it is wiggling.
  void Play();
  /// Leaves the node upright and at scale 1.
  void Stop();
  bool IsPlaying() const { return sequence.IsActive(); }

 private:
  Tween sequence;
};

}  // namespace Chainkeep
