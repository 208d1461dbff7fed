#pragma once

#include "battle/engine/battle.h"

namespace Chainkeep {

/// The length of an animation at the battle's present speed.
inline float Paced(Battle& battle, float seconds) {
  return seconds / static_cast<float>(battle.Clock().BattleSpeedScale());
}

}  // namespace Chainkeep
