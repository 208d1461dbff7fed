/*
 * Tells the battle screen about the run in force and carries out its verdict. A win leads to the
 * rewards, or on the last floor to the end of the dungeon. A loss ends the run unless a
 * resurrection can be offered; taking it heals the run, steps it down one floor and goes back to
 * the map. The class keeps no state of its own and reads the manager's run, which must be in
 * force.
 */
#include "dungeon/run/battle_run.h"

#include "battle/screen/battle_scene_manager.h"
#include "data/save/save_data.h"
#include "dungeon/finish/dungeon_finish_scene_manager.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/rewards/battle_result_scene_manager.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/run/run_music.h"
#include "dungeon/run/run_tower.h"
#include "framework/core/message_database.h"
#include "framework/layers/layer_manager.h"
#include "services/ads/confirm_ad_reward_dialog.h"

namespace Chainkeep {
namespace {

constexpr int RESURRECTION_OFFER_SECONDS = 5;

DungeonManager& Run() { return DungeonManager::Instance(); }

void EndInDefeat() { DungeonFinishSceneManager::Instance().Enter(false); }

// Floors count from 0, so the limit of 3 is the floor that the overlay shows as 4F.
bool CanResurrect() {
  return Run().DungeonRetryCount() >= 1 && Run().Floor() >= BattleRun::FIRST_RESURRECTION_FLOOR &&
         SaveData::Instance().HasTutorialFinished(ETutorial::tutorialFirstDungeonTry);
}

/// After a video, or once the offer has taken the gold.
void Resurrect(bool) {
  // Comes before the map opens, because the floor shown on entry is read from the run.
  Run().Resurrect();
  Tova::LayerManager::Instance().Exit(BattleSceneManager::LAYER_NAME, Tova::EMoveType::slideLeft);
  StageSelectSceneManager::Instance().Enter();
  FadeToDungeonMusic();
}

void OfferResurrection() {
  ConfirmAdRewardDialog& dialog = ConfirmAdRewardDialog::Instance();
  // The last callback acts on false alone, so that a rewarded offer does not also end the run.
  dialog.SetCountDown(Tova::GetText("resurrection"), RESURRECTION_OFFER_SECONDS, Resurrect,
                      [](bool rewarded) {
                        if (!rewarded) EndInDefeat();
                      });
  dialog.Enter();
}

}  // namespace

LeaderStatus& BattleRun::PlayerStatus() { return Run().PlayerStatus(); }

int BattleRun::DungeonIndex() const { return Run().Status().dungeonIndex; }

std::optional<RoomContext::Tower> BattleRun::Tower() const {
  if (!Run().IsEveryonesTower()) return std::nullopt;
  return RoomContext::Tower{Run().Floor(), Service<IRunTower>().EnemyScale()};
}

void BattleRun::SetResult(bool won, bool isKnockOut) {
  BattleResultSceneManager::Instance().SetResult(won, isKnockOut);
}

void BattleRun::GoToResult(bool won) {
  // Tested before the last floor, so a loss there can still be taken back and does not reach the
  // won ending.
  if (!won) return CanResurrect() ? OfferResurrection() : EndInDefeat();
  if (Run().IsLastFloor()) return DungeonFinishSceneManager::Instance().Enter(true);
  BattleResultSceneManager::Instance().Enter();
}

}  // namespace Chainkeep
