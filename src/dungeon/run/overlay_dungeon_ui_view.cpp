/*
 * Shows and hides the run's top bar by listening to the map and to battles. Enter puts the bar out
 * of sight and subscribes; from then on each map entry refreshes the texts and slides it in, and
 * each battle slides it out. It has to be entered before the map is, or it misses that first
 * event.
 */
#include "dungeon/run/overlay_dungeon_ui_view.h"

#include "battle/screen/battle_scene_manager.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/run/dungeon_manager.h"
#include "framework/layers/layer_manager.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/label.h"

namespace Chainkeep {
namespace {

constexpr float SHOW_SECONDS = 0.3f, HIDE_SECONDS = 0.25f;

}  // namespace

void OverlayDungeonUIView::Enter() {
  if (IsEntered()) return;
  // A slide still under way would move the bar off its hidden start, which is its own height above
  // the resting place at y 0.
  KillTweens(parts.topUiArea);
  parts.topUiArea.SetAnchoredPosition({0, parts.topUiArea.Size().y});
  parts.backToHomeButton.SetActive(false);
  Tova::LayerManager::Instance().Enter(LAYER_NAME);

  // The scenes that it follows may load after its own, so it listens only while it is entered.
  DungeonManager& run = DungeonManager::Instance();
  const StageSelectSceneManager& map = StageSelectSceneManager::Instance();
  map.ObserveStageSelectEntered().Subscribe(entered, [this, &run, &map] {
    SetFloor(run.Floor());
    SetDungeonName(run.DungeonName());
    parts.backToHomeButton.SetActive(map.CanGiveUp());
    Slide(true);
  });
  // The bar itself stays when the map closes; only the way home goes.
  map.ObserveStageSelectExited().Subscribe(entered, [this] { parts.backToHomeButton.SetActive(false); });
  BattleSceneManager::Instance().ObserveBattleBegun().Subscribe(entered, [this] { Slide(false); });
}

void OverlayDungeonUIView::Exit() {
  if (IsEntered()) Tova::LayerManager::Instance().Exit(LAYER_NAME);
  // Ends the subscriptions, so that entering again does not handle each event twice.
  entered.Renew();
}

bool OverlayDungeonUIView::IsEntered() const {
  return Tova::LayerManager::Instance().IsContainInActives(LAYER_NAME);
}

// Floors count from 0: floor 0 reads "1F".
void OverlayDungeonUIView::SetFloor(int floor) { parts.floorText.SetText(fmt::format("{}F", floor + 1)); }

void OverlayDungeonUIView::SetDungeonName(std::string name) { parts.dungeonText.SetText(std::move(name)); }

void OverlayDungeonUIView::Slide(bool isShown) {
  Node& bar = parts.topUiArea;
  // A battle can begin during the slide in; without this, two tweens would pull the bar opposite
  // ways.
  KillTweens(bar);
  TweenAnchoredMove(bar, EAxis::y, isShown ? 0 : bar.Size().y, isShown ? SHOW_SECONDS : HIDE_SECONDS)
      .SetEase(EEase::outSine);
}

}  // namespace Chainkeep
