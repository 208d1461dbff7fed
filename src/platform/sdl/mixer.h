#pragma once

#include <memory>

#include "platform/audio/audio.h"

namespace Chainkeep {

/// The machine's sound device, or none if it cannot be opened.
std::unique_ptr<IAudioOutput> OpenSoundDevice();

}  // namespace Chainkeep
