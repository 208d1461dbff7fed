#pragma once

#include <string>
#include <vector>

#include "dungeon/finish/run_payout.h"

namespace Chainkeep {

/// What is left of a run that has ended, for the end screen to show.
struct RunResult {
  bool isComplete = false;
  bool isEveryonesTower = false;
  int floor = 0;  ///< Of the room entered last.
  std::string dungeonName;
  std::vector<std::string> iconSprites;
  std::vector<CardPtr> cards;
  RunPayout payout;
  float attainerRate = 0;  ///< The share of all players who came as far; dungeons only.
};

/// Ends the run in force: records its progress, pays it, empties its slot and stores all that in one write.
RunResult EndRun(bool isComplete);

}  // namespace Chainkeep
