#pragma once

#include <functional>

#include "platform/core/node.h"

namespace Chainkeep::NiboshiAcquiringEffect {

/// Showers up to a handful of tickets over the middle of `parent` and flies them to a world position.
/// `onReach` runs once the first has arrived, 1.6 s from now; without any tickets it never does. Returns the
/// shower, which is destroyed once the last ticket has arrived and faded, or null without any tickets.
Node* Play(Node& parent, Vec3 target, int count, std::function<void()> onReach = {});

/// Ten tickets for nothing, to look at.
inline void Test(Node& parent) { Play(parent, {0, 1, 0}, 10); }

}  // namespace Chainkeep::NiboshiAcquiringEffect
