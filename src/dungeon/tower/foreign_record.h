#pragma once

#include <cstdint>
#include <span>

#include "data/runs/everyones_tower_records.h"

namespace Chainkeep {

inline constexpr int MAX_OPPONENT_DECK_CARDS = 128;

/// Reads another player's run from its compressed body, one byte in each integer. Only the player's choices
/// are believed: the cards' stats come from our own tables. Throws RecordError for what no honest game would
/// write.
EveryonesTowerEnemyData ReadForeignRecord(std::span<const std::int64_t> body);

}  // namespace Chainkeep
