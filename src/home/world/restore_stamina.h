#pragma once

namespace Chainkeep {

/// Offers the stamina for one more run, for a video or for diamonds. It does not start the run.
void ShowRestoreStaminaDialog();

}  // namespace Chainkeep
