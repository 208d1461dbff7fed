#pragma once

#include <span>

#include "data/runs/dungeon_info.h"

namespace Chainkeep {

/// What a run of the daily tower takes from the tower's own tables and screen, which provide it as a service.
/// A dungeon's run never asks for it.
class IRunTower {
 public:
  virtual ~IRunTower() = default;

  /// The definition that the saved tower run was built from.
  virtual DungeonInfo TodaysDungeon() const = 0;
  /// The factor on the opponents' fortresses at the player's rank.
  virtual float EnemyScale() const = 0;
  /// The tickets of each floor, and the factor on their sum at the player's rank.
  virtual std::span<const float> NumRewardTickets() const = 0;
  virtual float RewardScale() const = 0;

  /// Uploads the run that has just reached the top.
  virtual void SendCompletedRun() = 0;
  /// The tower's screen fades out, if it shows.
  virtual void LeaveForRun() = 0;
  /// The tower's screen is refreshed and entered without a transition.
  virtual void ReturnFromRun() = 0;
};

}  // namespace Chainkeep
