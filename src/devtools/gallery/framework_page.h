#pragma once

#include "platform/core/node.h"

namespace Chainkeep {

/// Fills a scrolling column with the framework's layers, widgets, sound settings and house ad, to try by
/// hand. What covers the whole screen is added to `screen`.
void BuildFrameworkPage(Node& list, Node& screen);

}  // namespace Chainkeep
