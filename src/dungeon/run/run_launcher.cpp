/*
 * Takes the player from the home screen into a new or saved run, up to the map or the room where
 * it resumes. The paths share one order: a run is put in force, LoadRun builds its map and
 * battlefields behind the loading overlay, and only then does a screen of the run open. The choice
 * of a first relic, where there is one, comes before that and starts the loading when it closes.
 * The steps that wait are coroutines, spawned on the launcher.
 */
#include "dungeon/run/run_launcher.h"

#include "battle/engine/continue_data_saver.h"
#include "battle/view/fields/fields_view_manager.h"
#include "data/dialogs/common_dialog_manager.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/run/overlay_dungeon_ui_view.h"
#include "dungeon/run/run_home.h"
#include "dungeon/run/run_music.h"
#include "dungeon/run/run_tower.h"
#include "dungeon/start/select_first_reward_scene_manager.h"
#include "framework/core/message_database.h"
#include "platform/storage/enum_name.h"
#include "services/loading/loading_scene_manager.h"

namespace Chainkeep {
namespace {

constexpr ERelicKind START_BONUS_RELIC = ERelicKind::comboAttackUpMinor;

bool OffersFirstRelic() {
  return Parameters::Instance().enableFirstSelectReward &&
         SaveData::Instance().HasTutorialFinished(ETutorial::tutorialFirstDungeonTry);
}

/// Builds the map and loads the battlefields of the run in force, and ends as the loading overlay lifts.
Task<> LoadRun() {
  const DungeonInfo& dungeon = DungeonManager::Instance().CurrDungeon();
  LoadingSceneManager& loading = LoadingSceneManager::Instance();
  // Raised first, so that the building of the map and the loading happen behind it.
  loading.Enter(MIN_LOADING_TIME_ON_GO);
  StageSelectSceneManager::Instance().CreateStages(dungeon);
  FieldsViewManager& fields = FieldsViewManager::Instance();
  // Subscribed before the load starts, so that a load that completes at once is not missed. Taking
  // one event keeps later loads from closing the overlay again.
  fields.OnCompleteLoad().Take(1).Subscribe(loading, [&loading] { loading.Exit(); });
  fields.LoadZoneModels(dungeon.zone);
  co_await loading.OnExit();
}

void ShowMap() {
  StageSelectSceneManager::Instance().Enter();
  FadeToDungeonMusic();
}

void SpendStartBonus() {
  // Any positive bonus gives a single relic: an amount of 3 adds one and becomes 0. Relic and
  // cleared bonus go out in the same write, so a restart cannot find one without the other.
  if (SaveData::Data().DungeonStartBonus() <= 0) return;
  DungeonManager::Instance().AddRelic(START_BONUS_RELIC);
  SaveData::Data().DungeonStartBonus() = 0;
  SaveData::TrySaveMain();
}

void DropSavedRun(bool isEveryonesTower) {
  SaveMainData& record = SaveData::Data();
  if (isEveryonesTower) {
    // The tower's slot is reset by its own method, while the dungeon's is replaced by a blank
    // status. The saved battle goes too, as it belongs to the dropped run.
    record.EveryonesTowerDungeonStatus().ResetProgress();
  } else {
    record.BasicDungeonStatus() = {};
  }
  ContinueDataSaver::Instance().Clear();
  SaveData::TrySaveMain();
}

}  // namespace

void RunLauncher::StartDungeon(int dungeonIndex) {
  if (!OffersFirstRelic()) {
    Spawn(*this, GoToDungeonsFirstFloor(dungeonIndex));
    return;
  }
  // The choice reads the player and the relics on offer from the run in force, so one must exist
  // before it opens.
  DungeonManager::Instance().ResetParams(dungeonIndex);
  ChooseFirstRelic();
}

// The tower's run must already be in force here; without a run, reading the player's status
// throws.
void RunLauncher::StartEveryonesTower() { ChooseFirstRelic(); }

void RunLauncher::LeaveHome() {
  OverlayDungeonUIView& overlay = OverlayDungeonUIView::Instance();
  // An entered overlay means that home has been left already, so a second call does nothing.
  if (overlay.IsEntered()) return;
  Service<IRunHome>().LeaveForRun();
  overlay.Enter();
}

void RunLauncher::ChooseFirstRelic() {
  const DungeonManager& run = DungeonManager::Instance();
  SelectFirstRewardSceneManager& choice = SelectFirstRewardSceneManager::Instance();
  // Subscribed before the choice opens, and for one exit only, so that a later use of the screen
  // does not start this run again. The kind of run is read when the choice closes.
  choice.ObservableOnExit().Take(1).Subscribe(*this, [this, &run] {
    Spawn(*this, run.IsEveryonesTower() ? GoToTowersFirstFloor()
                                        : GoToDungeonsFirstFloor(run.Status().dungeonIndex));
  });
  choice.Enter(run.PlayerStatus(), run.CurrDungeon().firstRewardCandidates);
}

Task<> RunLauncher::GoToDungeonsFirstFloor(int dungeonIndex) {
  LeaveHome();
  DungeonManager& run = DungeonManager::Instance();
  run.ResetParams(dungeonIndex);
  run.SetResumeState(EDungeonResumeState::stageSelect);
  enteredNormalTower.Emit();
  co_await LoadRun();
  SpendStartBonus();
  ShowMap();
}

Task<> RunLauncher::GoToTowersFirstFloor() {
  // Unlike for a dungeon, no run is built here: the tower's is in force already, and only its
  // state moves on to the map.
  DungeonManager::Instance().SetResumeState(EDungeonResumeState::stageSelect);
  co_await LoadRun();
  Service<IRunTower>().LeaveForRun();
  ShowMap();
}

void RunLauncher::AskToContinue() {
  // A saved dungeon goes first. With both kinds saved, the question is about the dungeon, and the
  // tower's run is left untouched whatever the answer. With neither, no dialog opens.
  const bool isEveryonesTower = !SaveData::HasContinueNormalDungeonData();
  if (isEveryonesTower && !SaveData::HasContinueEveryonesTowerData()) return;
  CommonDialogManager& dialog = CommonDialogManager::Instance();
  // The kind is captured by value, because the answer comes after this method has returned.
  const auto resume = [this, &dialog, isEveryonesTower] {
    dialog.ExitDialog();
    Spawn(*this, ContinueFromSaveData(isEveryonesTower));
  };
  const auto drop = [&dialog, isEveryonesTower] {
    dialog.ExitDialog();
    DropSavedRun(isEveryonesTower);
  };
  dialog.SetDialog(Tova::GetText("ask_continue_on_launch"), resume, drop);
  dialog.EnterYesNoDialog();
}

Task<> RunLauncher::ContinueFromSaveData(bool isEveryonesTower) {
  LeaveHome();
  SaveData::Instance().TurnOffNewFighterLevelData();
  DungeonManager& run = DungeonManager::Instance();
  if (isEveryonesTower) {
    // The slot itself is passed, so the run goes on in place. The save holds the run's progress
    // but not the dungeon's description, which comes from the tower's service here and from the
    // database, by the saved index, below.
    run.SetDungeon(SaveData::Data().EveryonesTowerDungeonStatus(), Service<IRunTower>().TodaysDungeon());
  } else {
    const DungeonStatus& saved = SaveData::Data().BasicDungeonStatus();
    run.SetDungeon(saved, BasicDungeonDatabase::Instance().dungeon.at(saved.dungeonIndex));
    enteredNormalTower.Emit();
  }
  co_await LoadRun();
  ContinueByResumeState();
}

void RunLauncher::ContinueByResumeState() {
  DungeonManager& run = DungeonManager::Instance();
  StageSelectSceneManager& map = StageSelectSceneManager::Instance();
  Log::Info("ContinueDungeonFromSaveData : floor:{}, room:{}, resume:{}", run.Floor(),
            run.GetRoomIndex(run.Floor()), EnumName(run.ResumeState()));
  switch (run.ResumeState()) {
    using enum EDungeonResumeState;
    case none:  // Stopped between the building of the run and its first screen.
      // The tower always has a first choice, a dungeon only under the conditions above. Otherwise
      // the run goes straight to the map.
      if (run.IsEveryonesTower() || OffersFirstRelic()) return ChooseFirstRelic();
      run.SetResumeState(stageSelect);
      return ShowMap();
    case stageSelect:
      return ShowMap();
    case battle:
      // The state saved during the battle goes into the live run before the battle opens with it.
      // Event and rest rooms have no such step and start from the run as stored on entry.
      ContinueDataSaver::Instance().LoadTo(run.PlayerStatus());
      return map.GoToBattle(run.CurrStage());
    case occurence:
      return map.GoToOccurence();
    case rest:
      return map.GoToRest();
    case selectFirstReward:
      return ChooseFirstRelic();
  }
}

}  // namespace Chainkeep
