#pragma once

#include <string>
#include <vector>

namespace Chainkeep {

/// How many players have reached each floor of one dungeon.
struct TowerAchieveData {
  std::vector<int> climbers;
};

/// The floor statistics of all dungeons, as the backend reported them at start-up.
struct AchieveData {
  /// 0 for a floor that nobody has reported.
  int Climbers(int towerIndex, int floor) const;
  /// The share of all players, 0..1, who came this far; 1 while there are none, and below the first floor.
  float CalcRate(int towerIndex, int floorIndex) const;
  std::string Display() const;

  std::vector<TowerAchieveData> towersClimbers;
};

}  // namespace Chainkeep
