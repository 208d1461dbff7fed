/*
 * Sets up the run manager and the overlay's top bar, then hands the bar's nodes to the view, which
 * fills in the empty texts and moves the bar.
 */
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/run/overlay_dungeon_ui_view.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {

void BuildDungeonScene(Node& scene) {
  scene.AddChild("DungeonManager").Add<DungeonManager>();

  Node& screen = AddLayer(scene, OverlayDungeonUIView::LAYER_NAME, EDrawOrder::runOverlay);
  Node& safe = AddNode(screen, "Frame").Stretch().With<SafeArea>();
  // Anchored and pivoted at the top, the bar is shown at y 0 and hidden once the view has raised
  // it by its own height of 120.
  Node& bar = AddNode(safe, "TopBar").Height(OverlayDungeonUIView::HEIGHT).Top().Wide().Pivot(Anchor::TOP);
  AddImage(bar, "Bar", "ui/header").Stretch().Touchable();
  Node& floorPlate = AddPanel(bar, "FloorPlate", EPanel::well).Size(124, 76).Left(Theme::GAP, 8);
  const auto home = AddIconButton(bar, "BackToHome", "icons/close").Right(Theme::GAP, 8);
  // The map is looked up on the click and not here, as its scene may load after this one.
  home.OnClick(screen, [] { StageSelectSceneManager::Instance().BackToHome(); });
  screen.Add<OverlayDungeonUIView>(OverlayDungeonUIView::Parts{
      .topUiArea = bar,
      .floorText =
          AddLabel(floorPlate, "Floor", "", Theme::Outlined(42)).Stretch(6).Tint(Theme::GOLD).OneLine(),
      .dungeonText = AddLabel(bar, "DungeonName", "", Theme::HEADING).Stretch({152, 8, 152, 24}).OneLine(),
      .backToHomeButton = home});
}

}  // namespace Chainkeep
