#pragma once

#include "framework/core/singleton.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

/// Slows the whole game down for a moment. It belongs to the world, not to a battle, so that time always
/// comes back to its normal speed.
class SlowMotionManager : public Lifetime, public Tova::Singleton<SlowMotionManager> {
 public:
  /// Lasts about `duration` real seconds, and replaces a slow motion that is running.
  void StartSlowMotion(float scale, float duration);

 private:
  Tween running;
};

}  // namespace Chainkeep
