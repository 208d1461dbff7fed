/*
 * Fills in the result of a battle and leads from there back to the map. SetResult writes the texts
 * and, on a win, has the picker roll its first offer; Enter then slides the screen in. The
 * picker's completion callback and GoToNext both end in GoToStageSelect, which swaps the layers,
 * records progress and leaves the room.
 */
#include "dungeon/rewards/battle_result_scene_manager.h"

#include "battle/screen/battle_scene_manager.h"
#include "data/popups/pop_motion.h"
#include "data/save/save_data.h"
#include "data/text/tag_processor.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/milestones/dungeon_achievement_manager.h"
#include "dungeon/rewards/result_card_reward_manager.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/run/run_music.h"
#include "framework/layers/layer_manager.h"
#include "platform/ui/image.h"

namespace Chainkeep {

void BattleResultSceneManager::doAwake() {
  // The picker counts its own re-rolls during a visit, so this change only matters for the next
  // one.
  parts.resultCardRewardManager.OnShuffleFreeObservable().Subscribe(*this, [] {
    DungeonManager& run = DungeonManager::Instance();
    run.SetRewardShuffleCount(run.RewardShuffleCount() - 1);
  });
}

void BattleResultSceneManager::SetResult(bool isWin, bool isKnockOut) {
  DungeonManager& run = DungeonManager::Instance();
  parts.dungeonNameText.SetText(GetTextWith("result_place", run.DungeonName(), run.Floor()));
  parts.winLoseText.SetText(isWin ? "WIN" : "LOSE");
  // Has to come before the picker is entered below, because the picker copies this count as its
  // limit for the visit.
  if (isKnockOut) run.SetRewardShuffleCount(run.RewardShuffleCount() + 1);
  const bool isLesson = IsRewardLessonFloor(run.Floor());
  parts.knockOutBonus.SetActive(isKnockOut && !isLesson);
  parts.nextButton.SetActive(!isLesson);

  if (isWin) parts.resultCardRewardManager.Enter([this] { GoToStageSelect(); });
  // After a boss win the picker has been entered just above and is hidden again at once, so its
  // first roll still takes place.
  if (!isWin || run.CurrStage().type == EStageType::boss) parts.resultCardRewardManager.Hide();
}

void BattleResultSceneManager::Enter() {
  parts.towerImage.SetSprite(DungeonManager::Instance().CurrDungeon().iconSprites.at(0));
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::slideLeft);
  PopIn(parts.winLoseText.GetNode()).SetDelay(0.2f);
  PopIn(parts.knockOutBonus).SetDelay(0.5f);
}

void BattleResultSceneManager::GoToStageSelect() {
  Tova::LayerManager& layers = Tova::LayerManager::Instance();
  // Once the layer is no longer active, a repeated call stops here and cannot record progress or
  // leave the room twice.
  if (!layers.IsContainInActives(LAYER_NAME)) return;
  BattleSceneManager::Instance().Exit();
  layers.Exit(LAYER_NAME, Tova::EMoveType::slideLeft);
  StageSelectSceneManager::Instance().Enter();
  FadeToDungeonMusic();

  DungeonManager& run = DungeonManager::Instance();
  if (run.IsEveryonesTower()) {
    SaveData::Data().AddEveryonesTowerPlayerDataForSending(run.PlayerStatus().deck);
  } else {
    DungeonAchievementManager::SetAchievedValue(run.CurrDungeon().index - 1, run.Floor());
  }
  run.LeaveRoom();
}

void BattleResultSceneManager::Exit() {
  Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::fade);
}

}  // namespace Chainkeep
