#pragma once

#include "sound/audio.h"

namespace Chainkeep::Tools {

/// The mean loudness of every piece, in dB: under the effects, which must cut through it.
constexpr double MUSIC_LEVEL = -25;

/// The stretch of a piece that repeats, in frames.
struct Loop {
  size_t start = 0;
  size_t length = 0;

  size_t End() const { return start + length; }
};

/// Cuts a performance that plays its loop twice down to one pass whose end runs smoothly into its start.
/// Returns where that pass lies: a little later than written, so that it holds the echo of its own last
/// bar and not the intro's. Throws if the performance does not repeat at `written`.
Loop CloseLoop(Audio& performance, Loop written);

/// Performs an ABC score and encodes it as Ogg Vorbis with LOOPSTART and LOOPLENGTH comments.
void RenderMusic(const fs::path& score, const fs::path& soundFont, const fs::path& ogg);

}  // namespace Chainkeep::Tools
