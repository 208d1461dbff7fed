#pragma once

#include <string_view>
#include <vector>

#include "data/runs/everyones_tower_records.h"

namespace Chainkeep {

using TowerOpponents = std::vector<EveryonesTowerEnemyData>;

/// `size` runs through that day's tower by one imagined player of that rank, under different names; the
/// shortest first.
TowerOpponents CreateDummyEveryonesTowerEnemyData(int seed, int rank, int size);

/// The day's opponents, in the order in which they are met: of the records of the day `seed` those that are
/// not the player's own, and simulated ones for what is missing. It reseeds the global generator.
TowerOpponents ChooseOpponents(TowerOpponents records, std::string_view playerId, int rank, int seed);

}  // namespace Chainkeep
