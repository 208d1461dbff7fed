#pragma once

/// The arithmetic of the player's experience. The player's level is never stored: it follows from the total.
namespace Chainkeep::ExpUtility {

struct PlayerLevel {
  int level = 0;        ///< From 1.
  int remainedExp = 0;  ///< Gathered inside that level.
};

PlayerLevel CalculatePlayerLevel(int totalExp);
/// The experience from this level to the next; 0 at the top.
int GetNextLevelExp(int playerLevel);
/// `totalExp` is the total before the gain.
bool IsGonnaLevelUp(int totalExp, int obtainedExp);
/// The experience that a fighter gives on reaching the level.
int GetCardExp(int rarity, int level);

}  // namespace Chainkeep::ExpUtility
