#pragma once

namespace Chainkeep {

/// Marks the first lessons finished and gives what playing them would have: two card boxes and two level-ups.
/// The caller saves.
void GrantTutorialRewards();

}  // namespace Chainkeep
