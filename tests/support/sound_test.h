#pragma once

#include <cstdlib>

#include "platform/audio/audio.h"
#include "platform/core/world.h"
#include "platform/sdl/mixer.h"

namespace Chainkeep {

/// Hands the game's mixer the sound device of an SDL audio driver. False when the device does not open or the
/// mixer knows no music.
inline bool UseSoundDriver(const char* driver) {
  setenv("SDL_AUDIODRIVER", driver, true);
  auto device = OpenSoundDevice();
  if (!device) return false;
  Service<Audio>().SetOutput(std::move(device));
  return !Service<Audio>().MusicNames().empty();
}

}  // namespace Chainkeep
