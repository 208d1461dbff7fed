/*
 * Closes a run, won or not. EndRun copies all that the end screen and the payout need out of the
 * live status, then lets the tower or the dungeon branch record the outcome and reset that status.
 * Payment and the save come last.
 */
#include "dungeon/finish/run_result.h"

#include "battle/engine/continue_data_saver.h"
#include "data/save/save_data.h"
#include "dungeon/milestones/dungeon_achievement_manager.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/run/run_tower.h"
#include "platform/core/device.h"

namespace Chainkeep {
namespace {

void CompleteDungeon(int index) {
  DungeonAchievementManager::SetAchievedValue(index, -1);
  SaveMainData& record = SaveData::Data();
  // A win in a dungeon other than the one that AchievedDungeon names moves no progress and reports
  // no event. After the last dungeon the index stays at MAX_DUNGEON - 1.
  if (index != record.AchievedDungeon()) return;
  record.CurrDungeon() = std::min(index + 1, MAX_DUNGEON - 1);
  Device::ReportEvent(fmt::format("Dungeon{}", index));
}

void EndDungeonRun(DungeonStatus& run, bool isComplete) {
  SaveData& save = SaveData::Instance();
  if (run.dungeonIndex == 0 && !save.HasTutorialFinished(ETutorial::tutorialFirstDungeonTry)) {
    save.SetTutorialFinished(ETutorial::tutorialFirstDungeonTry);
  }
  if (isComplete) CompleteDungeon(run.dungeonIndex);
  run = {};
}

void EndTowerRun(DungeonStatus& run, bool isComplete) {
  if (isComplete) {
    // Floors count from 0, so a run completed on floor 29 stores 30.
    SaveData::Data().EveryonesTowerStatus().todaysBest = run.floor + 1;
    Service<IRunTower>().SendCompletedRun();
  }
  run.ResetProgress();
}

}  // namespace

RunResult EndRun(bool isComplete) {
  DungeonManager& manager = DungeonManager::Instance();
  manager.SetResumeState(EDungeonResumeState::none);
  DungeonStatus& run = manager.Status();
  // The room in which a run fails does not count: ending on floor 7 gives 6, and on floor 0 gives
  // -1.
  const int lastFloorWon = isComplete ? run.floor : run.floor - 1;
  // Must be taken before the branches below, since both reset the status that `run` refers to.
  const RunResult result{
      .isComplete = isComplete,
      .isEveryonesTower = run.IsEveryonesTower(),
      .floor = run.floor,
      .dungeonName = manager.DungeonName(),
      .iconSprites = manager.CurrDungeon().iconSprites,
      .cards = run.playerStatus.deck.cards,
      .payout = RunPayout::Of(run, isComplete),
      .attainerRate = DungeonAchievementManager::GetAttainerRate(run.dungeonIndex, lastFloorWon)};

  result.isEveryonesTower ? EndTowerRun(run, isComplete) : EndDungeonRun(run, isComplete);
  manager.ClearDungeonStatus();
  ContinueDataSaver::Instance().Clear();
  result.payout.Pay();
  SaveData::TrySaveMain();
  return result;
}

}  // namespace Chainkeep
