#pragma once

#include "sound/audio.h"
#include "sound/recipe.h"

namespace Chainkeep::Tools {

/// The recipe's sound, in mono and at its level. The same recipe always gives the same samples.
Audio Synthesize(const Recipe& recipe);

}  // namespace Chainkeep::Tools
