#pragma once

#include "platform/core/node.h"

namespace Chainkeep {

/// Throws a handful of coloured paper up from the origin of an interface node. It clears itself away.
void BurstConfetti(Node& parent, int count = 36);

}  // namespace Chainkeep
