#pragma once

#include <optional>

#include "data/progress/fighter_level_data.h"

// What a fighter's next level costs and gives.
namespace Chainkeep {

/// In gold; nothing at the top level.
std::optional<int> LevelUpPrice(const FighterLevelData& record);
/// The player experience that it gives; not for the top level.
int LevelUpExp(const FighterLevelData& record);
/// Whether the player has the cards and the gold.
bool CanPayLevelUp(const FighterLevelData& record);
LevelUpFighterParam ParamAtLevel(EFighterKind kind, int level);

/// Pays for the next level, gives the player its experience and saves. True if that raised the player's
/// level. Throws, with nothing changed, if it cannot be paid.
bool LevelUpFighter(FighterLevelData& record);
/// The level-up itself: it neither checks that the player can pay nor saves.
void ApplyLevelUp(FighterLevelData& record);

/// Brings primeCat to the level that goes with the player's. Call it wherever the experience changes, before
/// saving.
void UpdatePrimeCatLevel();

}  // namespace Chainkeep
