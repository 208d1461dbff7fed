/*
 * Runs the stay in a rest room, where one choice can be made. Enter resets the screen and keeps a
 * pointer to the run's status, Rest and Synthesize work on that status, and both paths end in
 * GoToNextStage. Whether the choices are active doubles as the sign that none has been made yet.
 */
#include "dungeon/rest/rest_scene_manager.h"

#include "collection/synthesis/card_synthesis_scene_manager.h"
#include "data/parameters/parameters.h"
#include "data/popups/pop_motion.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/map/status_hp_bar.h"
#include "dungeon/run/dungeon_manager.h"
#include "framework/core/component_extentions.h"
#include "framework/layers/layer_manager.h"

namespace Chainkeep {
namespace {

constexpr float REST_SECONDS = 2;

}  // namespace

void RecoverByRest(LeaderStatus& status) {
  status.hp = std::min(status.maxHp, status.hp + REST_RECOVER_AMOUNT);
  for (float& hp : status.cannonHPs) hp = std::min(status.maxCannonHp, hp + REST_RECOVER_AMOUNT);
}

void RestSceneManager::Enter(LeaderStatus& status) {
  // Only the address is kept, so the status must outlive the stay in the room.
  playerStatus = &status;
  parts.choices.SetActive(true);
  parts.synthesisPanel.SetActive(Parameters::IsEnableSynthesis(status.deck.cards));
  parts.restMessage.SetActive(false);
  parts.recoverImage.SetActive(false);
  // Synthesize hides the parent of the bars, so each visit has to show it again.
  parts.stageSelectCurrentPosition.GetNode().Parent()->SetActive(true);
  parts.stageSelectCurrentPosition.UpdateHPBar(status);
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::fade);
  PopIn(parts.choices).SetDelay(0.15f);
}

void RestSceneManager::Rest() {
  // The choices are hidden on the first press, so a second one during the delay neither heals
  // again nor leaves the room twice.
  if (!parts.choices.IsActive()) return;
  parts.choices.SetActive(false);
  parts.restMessage.SetActive(true);
  parts.recoverImage.SetActive(true);
  PopIn(parts.restMessage);
  // The healing is applied at once; the delay below only leaves time to see it. The bars are
  // refreshed afterwards because they do not follow the status.
  RecoverByRest(*playerStatus);
  parts.stageSelectCurrentPosition.UpdateHPBar(*playerStatus);
  Tova::PlaySe("cure");
  DelayedCall(*this, REST_SECONDS, [this] {
    parts.recoverImage.SetActive(false);
    GoToNextStage();
  });
}

void RestSceneManager::Synthesize() {
  if (!parts.choices.IsActive()) return;
  parts.choices.SetActive(false);
  parts.stageSelectCurrentPosition.GetNode().Parent()->SetActive(false);
  // The deck is the run's own, not a copy made here. Leaving the room is left to the callback.
  CardSynthesisSceneManager::Instance().Enter(playerStatus->deck, DungeonManager::Instance().CurrDungeon(),
                                              [this] { GoToNextStage(); });
}

void RestSceneManager::GoToNextStage() {
  Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::fade);
  StageSelectSceneManager::Instance().Enter();
  DungeonManager::Instance().LeaveRoom();
}

}  // namespace Chainkeep
