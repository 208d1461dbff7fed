#pragma once

#include <vector>

#include "data/runs/dungeon_info.h"

namespace Chainkeep {

/// `count` different relics, or as many as can be drawn at all.
std::vector<ERelicKind> DrawFirstRelics(const FirstRewardCandidate& candidates, size_t count, Random& random);

}  // namespace Chainkeep
