#pragma once

#include <functional>

#include "platform/core/node.h"

namespace Chainkeep {

/// Showers up to a handful of tickets over the middle of `parent` and flies them to a world position.
/// `onReach` runs once the first has arrived, 1.6 s from now; without any tickets it never does.
void PlayNiboshiAcquiringEffect(Node& parent, Vec3 target, int count, std::function<void()> onReach);

}  // namespace Chainkeep
