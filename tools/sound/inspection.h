#pragma once

#include "sound/music.h"

namespace Chainkeep::Tools {

/// What is measurably wrong with a rendered sound; empty if nothing is.
std::vector<std::string> EffectFaults(const Audio& effect);
std::vector<std::string> MusicFaults(const Audio& piece, Loop loop);

/// Prints the measurements and faults of every file in the SE and BGM folders of `folder`. Returns whether
/// all are sound.
bool InspectFolder(const fs::path& folder);

}  // namespace Chainkeep::Tools
