#pragma once

#include <span>

#include "platform/core/node.h"

// What the instructor says about rewards. The nodes must outlast the lesson.
namespace Chainkeep {

class RewardCardPanelSet;

/// The lesson of one of the first run's floors. `tutorialRect` covers the sets.
Task<> TeachRewards(int floor, Node& tutorialRect, std::span<RewardCardPanelSet* const> sets);
/// Given once ever, so it saves.
Task<> TeachChangeNumber(Node& set);

}  // namespace Chainkeep
