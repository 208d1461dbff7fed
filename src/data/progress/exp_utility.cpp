/*
 * Derives the player's level from total experience by paying off the table's entries in order.
 */
#include "data/progress/exp_utility.h"

#include "data/parameters/parameters.h"

namespace Chainkeep::ExpUtility {

PlayerLevel CalculatePlayerLevel(int totalExp) {
  PlayerLevel result{.remainedExp = totalExp};
  for (const int needed : Parameters::Instance().playerExpTable) {
    // With entries 0, 100 and 200, a total of 150 passes two of them and ends at level 2 with 50
    // left.
    if (result.remainedExp < needed) break;
    result.remainedExp -= needed;
    ++result.level;
  }
  return result;
}

int GetNextLevelExp(int playerLevel) {
  return playerLevel < MAX_PLAYER_LEVEL ? Parameters::Instance().playerExpTable.at(playerLevel) : 0;
}

bool IsGonnaLevelUp(int totalExp, int obtainedExp) {
  const auto [level, remainedExp] = CalculatePlayerLevel(totalExp);
  // The level test is needed because the top level's requirement is 0, which any total would meet.
  return level < MAX_PLAYER_LEVEL && remainedExp + obtainedExp >= GetNextLevelExp(level);
}

int GetCardExp(int rarity, int level) { return Parameters::Instance().cardExpTable.at(rarity).at(level); }

}  // namespace Chainkeep::ExpUtility
