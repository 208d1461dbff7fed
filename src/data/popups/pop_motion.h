#pragma once

#include "platform/tween/node_tweens.h"

// The one way in which dialogs and pop-ups come and go.
namespace Chainkeep {

inline constexpr float POP_SECONDS = 0.3f;
/// How dark the screen gets behind a one-time pop-up.
inline constexpr float POP_BACKDROP_ALPHA = 0.9f;

/// Grows the node from nothing, overshooting a little.
inline Tween PopIn(Node& node, float seconds = POP_SECONDS) {
  return TweenScale(node, 1, seconds).From(Vec3(0, 0, 1)).SetEase(EEase::outBack);
}

inline Tween PopOut(Node& node, float seconds = POP_SECONDS) {
  return TweenScale(node, Vec3(0, 0, 1), seconds).SetEase(EEase::inBack);
}

}  // namespace Chainkeep
