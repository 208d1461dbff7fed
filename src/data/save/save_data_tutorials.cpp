/*
 * Keeps the finished lessons as bits of one value in the backed-up part of the record. Setting a
 * lesson adds its bits, and the two battle lessons also depend on the player's current run.
 */
#include "data/save/save_data.h"
#include "platform/core/device.h"

namespace Chainkeep {

using enum ETutorial;

bool SaveData::HasTutorialFinished(ETutorial tutorials) const {
  // All bits asked for must be set: with 5 stored and 3 asked for, 5 & 3 is 1 and the answer is
  // false.
  return (data.backedUp.tutorialFinished & tutorials) == tutorials;
}

void SaveData::SetTutorialFinished(ETutorial tutorials) {
  data.TutorialFinished() = data.TutorialFinished() | tutorials;
  // Reported on each call, even if the bits were set before.
  Device::ReportEvent("tutorial:" + ToString(tutorials));
}

void SaveData::SetFirstDungeonTutorialFinished() {
  for (const ETutorial tutorial : {gotoFirstDungeon, firstBattle, battleRelic, tutorialSynthesis,
                                   tutorialFighters, mirrelChange, tutorialFirstDungeonTry}) {
    // One call for each lesson, so that each is reported under its own name.
    SetTutorialFinished(tutorial);
  }
}

void SaveData::SetSoulTutorialsFinished() {
  for (const ETutorial tutorial : {tutorialCardBoxTicket1, tutorialCardBoxTicket2, cardLevelUp1, cardLevelUp2,
                                   playerLevelUp, tutorialUnlockSoul, tutorialEditCarryOnDeck}) {
    SetTutorialFinished(tutorial);
  }
}

// Sets every bit, with no event reported.
void SaveData::FinishAllTutorial() { data.TutorialFinished() = static_cast<ETutorial>(~0); }

void SaveData::ClearAllTutorial() { data.TutorialFinished() = clear; }

bool SaveData::IsBattleRelicTutorial() const { return IsLessonDue(BATTLE_RELIC_TUTORIAL_FLOOR, battleRelic); }

bool SaveData::IsFighterTutorial() const { return IsLessonDue(FIGHTER_TUTORIAL_FLOOR, tutorialFighters); }

bool SaveData::IsLessonDue(int floor, ETutorial lesson) const {
  // An unset callback and a null run both mean that no lesson is due.
  const DungeonStatus* run = currentRun ? currentRun() : nullptr;
  return run && !run->IsEveryonesTower() && run->floor == floor && !HasTutorialFinished(lesson);
}

}  // namespace Chainkeep
