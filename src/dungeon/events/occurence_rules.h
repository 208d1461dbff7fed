#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/runs/dungeon_info.h"
#include "dungeon/events/occurence_database.h"
#include "platform/core/random.h"

// What event rooms draw.
namespace Chainkeep {

inline constexpr int REWARD_CHEST_COIN = 10;

/// One of the three events without a price.
EOccurenceKind DrawOccurenceKind(Random& random);

/// The number roulette: three pairs, four single numbers and the joker, with each number once.
std::vector<std::vector<int>> MakeRandomNumbersList(Random& random = Random::Global());
/// The skill roulette: ten entries of `numSlots` common skills.
std::vector<std::vector<EFighterSkillKind>> MakeRandomSkillsList(int numSlots, Random& random);

/// By chest; `none` stands for coins.
using ChestContents = std::array<ERelicKind, 3>;
/// An elite room's relic, a normal room's, and coins.
ChestContents MakeRandomChestRelicList(const DungeonInfo& info, std::span<const ERelicKind> held,
                                       Random& random);

}  // namespace Chainkeep
