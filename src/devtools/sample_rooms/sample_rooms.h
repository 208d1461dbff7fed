#pragma once

#include "data/kinds/reward_kinds.h"
#include "data/kinds/stage_type.h"

// Short cuts into the rooms of a run, for a game that has booted.
namespace Chainkeep {

class Scenes;

/// Begins a run of the first dungeon, with its map built but not shown.
void StartSampleRun();
/// Makes the middle room of that floor one of that type, and moves the run into it. The seed is the room's.
void StandInSampleRoom(EStageType type, int floor, int seed = 1);
/// Enters the room's battle, and knocks the enemy out a moment after it has begun.
void WinSampleBattle();
/// The rewards are again those of a first run, with their lessons.
void ForgetRewardLessons();
/// From now on every pick is between these two.
void OfferOnly(EBattleRewardKind left, EBattleRewardKind right);

/// "Rewards", "RewardLessons", "Events", "Rest", "CardScreens", "Mishaps" and "BattleLessons" each go through
/// a few screens, on their own save.
void RegisterSampleRooms(Scenes& scenes);

}  // namespace Chainkeep
