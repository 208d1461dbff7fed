#pragma once

#include <string>

#include "platform/core/task.h"

namespace Chainkeep {

class Battle;
class Scenes;

// What the benchmarks play: the desktop's by stepping the game until each task ends, the page's as scenes.
// The tasks play a booted game as a player would, through TaskDriver.

/// The royal knights against `enemyName` in a sample battle, home left as a dungeon leaves it.
void PlaySampleBattle(const std::string& enemyName);
/// Forty fighters with auras who never fall, twenty a side, on a battle that is running. Both leaders lose
/// their AI and cannot fall either.
void SummonBrawl(Battle& battle);
/// Whether every fighter of the brawl has left its side's queue: they come out one at a time.
bool IsBrawlOnTheField(Battle& battle);
/// Each home tab, from the store to the offering, and back to the world.
Task<> VisitTabs();
/// A run of the first dungeon from its first relic to the boss, by the way with the fewest events. The
/// auto-player fights (the save's AutoBattle must be on), each battle is decided after 20 s, rewards are the
/// first offer and rests heal; an event is declined, or its first chest taken. Ends back on the world tab.
Task<> PlayFirstDungeon();

/// "Brawl" boots, starts a sample battle and summons the brawl into it, until all forty are out.
/// "DungeonRun" boots, visits the tabs, plays the first dungeon and visits the tabs again. Each then logs a
/// line that starts with its name, and stays. Both boot with the auto-player on, over what the command line
/// prepares (--wealthy for the dungeon, as the desktop's benchmark plays it) or else past every tutorial.
void RegisterMeasuredRuns(Scenes& scenes);

}  // namespace Chainkeep
