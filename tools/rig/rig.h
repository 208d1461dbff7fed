#pragma once

#include "common/files.h"

namespace Chainkeep::Tools {

/// Expands the fighters' sources, which docs/art.md describes, into one folder of SVGs per atlas:
/// fighters/<kind>/<side>, portraits and wave_icons. Each folder's file `.stamp` is as new as its last
/// change. Throws, naming the kind, on a mistake in the sources.
void ExpandFighters(const fs::path& sources, const fs::path& output);

}  // namespace Chainkeep::Tools
