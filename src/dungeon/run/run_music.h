#pragma once

#include "framework/sound/bgm_fades.h"

namespace Chainkeep {

inline void FadeToDungeonMusic() { Tova::FadeToBgm("kalven_06_dungeon", 0.5f); }

/// From a `startSeconds` of 0 it opens with the sad phrase of a lost run.
inline void FadeToHomeMusic(float seconds, float startSeconds) {
  Tova::FadeToBgm("kalven_01_lose_and_home", seconds, startSeconds);
}

}  // namespace Chainkeep
