/*
 * Runs the screen on which a run's starting relic is picked. Entering draws the offers, fills the
 * panels and starts the entry animation without waiting for it. Tapping a set changes the
 * selection, and confirming closes the layer, emits the exit event and adds the chosen relic to
 * the run.
 */
#include "dungeon/start/select_first_reward_scene_manager.h"

#include "data/popups/pop_motion.h"
#include "data/relic_views/relic_information_view.h"
#include "data/save/save_data.h"
#include "dungeon/map/status_hp_bar.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/start/carry_on_card_integrating_animation.h"
#include "dungeon/start/first_relic_draw.h"
#include "framework/layers/layer_manager.h"
#include "platform/core/random.h"

namespace Chainkeep {

void SelectFirstRewardSceneManager::Enter(const LeaderStatus& playerStatus,
                                          const FirstRewardCandidate& candidates) {
  DungeonManager::Instance().SetResumeState(EDungeonResumeState::selectFirstReward);
  SaveData::RequestSaveMain();
  Tova::LayerManager::Instance().Enter(LAYER_NAME);

  Random random = Random::Fresh();
  offers = DrawFirstRelics(candidates, parts.panels.size(), random);
  // Panels without an offer are hidden along with their set: with three panels and two offers, the
  // parent of panel 2 is switched off.
  for (size_t set = 0; set < parts.panels.size(); ++set) {
    parts.panels[set]->GetNode().Parent()->SetActive(set < offers.size());
    if (set < offers.size()) parts.panels[set]->Set(offers[set], 0);
  }
  selected = ERelicKind::none;
  parts.hint.SetActive(true);
  parts.relicInformationView.GetNode().SetActive(false);
  parts.selectFrameObj.SetActive(false);
  // With nothing to choose, Select cannot reveal the button, so it must show from the start or the
  // player could not go on.
  parts.confirmButton.SetActive(offers.empty());
  parts.hpBars.UpdateHPBar(playerStatus);

  std::vector<EFighterKind> deck;
  deck.reserve(playerStatus.deck.cards.size());
  for (const CardPtr& card : playerStatus.deck.cards) deck.push_back(card->kind);
  Spawn(*this, PlayEntry(std::move(deck)));
}

Task<> SelectFirstRewardSceneManager::PlayEntry(std::vector<EFighterKind> deck) {
  parts.charactorRoot.SetLocalScale(0);
  parts.panelsRoot.SetLocalScale(0);
  CarryOnCardIntegratingAnimation& animation = parts.carryOnCardIntegratingAnimation;
  // True if at least one card is not a primeCat: three of them in a deck of four give 3 < 4. An
  // empty deck gives 0 < 0 and skips the animation.
  const bool hasCarryOn = std::ranges::count(deck, EFighterKind::primeCat) < std::ssize(deck);
  animation.GetNode().SetActive(hasCarryOn);
  if (hasCarryOn) {
    animation.Set(deck);
    co_await animation.StartAnimation();
  }
  co_await PopIn(parts.charactorRoot);
  co_await PopIn(parts.panelsRoot);
}

void SelectFirstRewardSceneManager::Select(size_t set) {
  selected = offers.at(set);
  parts.confirmButton.SetActive(true);
  parts.selectFrameObj.SetActive(true);
  parts.selectFrameObj.SetWorldPosition(parts.panels[set]->GetNode().WorldPosition());
  parts.hint.SetActive(false);
  parts.relicInformationView.Set(selected, 0);
  Node& description = parts.relicInformationView.GetNode();
  description.SetActive(true);
  // A second tap can come while the last pop still runs; ending that one first keeps two tweens
  // from driving the same node.
  KillTweens(description, true);
  PopIn(description);
}

void SelectFirstRewardSceneManager::OnClickConfirm() {
  Tova::LayerManager& layers = Tova::LayerManager::Instance();
  // A further click after the layer has closed is dropped, so the relic is not added twice.
  if (!layers.IsContainInActives(LAYER_NAME)) return;
  layers.Exit(LAYER_NAME);
  onExit.Emit();
  if (selected != ERelicKind::none) DungeonManager::Instance().AddRelic(selected);
  SaveData::TrySaveMain();
}

}  // namespace Chainkeep
