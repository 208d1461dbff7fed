#include "battle/engine/slow_motion_manager.h"

namespace Chainkeep {

void SlowMotionManager::StartSlowMotion(float scale, float duration) {
  // Bites at once, holds, and lets go over the last quarter.
  const Curve curve{{{0, 0}, {0.01f, 1}, {0.75f, 1}, {1, 0}}};
  running.Kill();
  running = TweenValue(*this, 1.0f, scale, scale * duration, Time::SetScale).SetEase(curve).OnComplete([] {
    Time::SetScale(1);
  });
}

}  // namespace Chainkeep
