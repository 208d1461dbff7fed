#pragma once

// The daily tower's day and league, in the save record. Nothing here writes it.
namespace Chainkeep {

struct RankUpReward {
  int numGolds = 0;
  int numDiamonds = 0;
};

/// What a day that is over has earned.
struct TowerDayResult {
  static TowerDayResult Of(int rank, int best);

  /// Pays it, stores the new rank and begins the new day, so that no write can hold one without the others.
  void Settle() const;

  int best = 0;
  int prevRank = 0;
  int nextRank = 0;
  RankUpReward reward;
};

/// Whether the stored day is over, or there has been none.
bool IsTowerDayOver();
/// Begins today, with its seeds and its plays.
void ResetTowerDay();
int FreeTowerPlaysLeft();

}  // namespace Chainkeep
