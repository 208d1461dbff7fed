/*
 * Answers questions about floor statistics; an index outside the tables counts as zero climbers
 * rather than failing.
 */
#include "data/progress/achieve_data.h"

#include <fmt/format.h>

#include "platform/core/math.h"

namespace Chainkeep {

int AchieveData::Climbers(int towerIndex, int floor) const {
  if (towerIndex < 0 || towerIndex >= std::ssize(towersClimbers)) return 0;
  const std::vector<int>& climbers = towersClimbers[towerIndex].climbers;
  return floor >= 0 && floor < std::ssize(climbers) ? climbers[floor] : 0;
}

float AchieveData::CalcRate(int towerIndex, int floorIndex) const {
  // The count for the first floor of the first tower stands for all players.
  const int everyone = Climbers(0, 0);
  if (everyone <= 0 || floorIndex < 0) return 1;
  // With 200 players, 50 climbers give 0.25. The clamp holds the share at 1 if a floor reports
  // more than that first count.
  return Clamp01(static_cast<float>(Climbers(towerIndex, floorIndex)) / static_cast<float>(everyone));
}

// One line for each tower, its counts separated by commas.
std::string AchieveData::Display() const {
  std::vector<std::string> lines;
  lines.reserve(towersClimbers.size());
  for (const TowerAchieveData& tower : towersClimbers) {
    lines.push_back(fmt::format("{}", fmt::join(tower.climbers, ", ")));
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace Chainkeep
