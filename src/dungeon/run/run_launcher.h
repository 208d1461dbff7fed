#pragma once

#include "framework/core/singleton.h"
#include "platform/core/stream.h"
#include "platform/core/task.h"

namespace Chainkeep {

/// Takes the player from the home screens into a run: a new one, or the one that was saved when the game last
/// stopped.
class RunLauncher final : public Tova::Singleton<RunLauncher>, public Lifetime {
 public:
  /// Starts a run of that dungeon, by way of the relic choice where that applies. Stamina is the caller's
  /// business.
  void StartDungeon(int dungeonIndex);
  /// Starts the tower run that has been put in force: the relic choice, then its first floor.
  void StartEveryonesTower();
  /// If a run is saved, asks whether to go on with it, and resumes or drops it. A dungeon's comes before the
  /// tower's.
  void AskToContinue();

  /// Emits when a dungeon's run starts or is reopened.
  const Stream<>& EnteredNormalTower() const { return enteredNormalTower; }

 private:
  void LeaveHome();
  void ChooseFirstRelic();
  Task<> GoToDungeonsFirstFloor(int dungeonIndex);
  Task<> GoToTowersFirstFloor();
  Task<> ContinueFromSaveData(bool isEveryonesTower);
  void ContinueByResumeState();

  Subject<> enteredNormalTower;
};

}  // namespace Chainkeep
