#pragma once

#include "data/runs/dungeon_status.h"

namespace Chainkeep {

/// The elite rooms that the run has entered, won or not.
int GetKillElites(const DungeonStatus& run);

// What a run has earned as it stands. The tower pays only in tickets.
int CalcGoldRewards(const DungeonStatus& run, bool isComplete);
int CalcDiamondRewards(const DungeonStatus& run, bool isComplete);
int CalcTicketRewards(const DungeonStatus& run, bool isComplete);

/// All that the end of a run pays.
struct RunPayout {
  static RunPayout Of(const DungeonStatus& run, bool isComplete);

  /// Adds it to the save record. The caller saves.
  void Pay() const;

  int golds = 0;
  int cardGolds = 0;  ///< On top of `golds`: a coin for each card of the deck.
  int diamonds = 0;
  int tickets = 0;
};

}  // namespace Chainkeep
