/*
 * Assembles the nodes of the map screen and hands the manager references to the parts it drives.
 * The map scrolls inside a clipped viewport, while the status bar stays fixed above it. The
 * buttons are wired last, since their handlers need the finished manager.
 */
#include "data/fighters/fighter_view_data.h"
#include "dungeon/map/canvas_line.h"
#include "dungeon/map/stage_select_background_controller.h"
#include "dungeon/map/stage_select_panel.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/map/status_hp_bar.h"
#include "framework/pools/scene_object_pool.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

// Enough for three full lanes of the tallest map, with every road that does not cross another.
constexpr int MAX_PANELS = NUM_ROOM_IN_FLOOR * MAX_EVERYONES_TOWER_FLOOR;
// Between two floors of three lanes, at most 3 + 3 - 1 = 5 roads can run without crossing.
constexpr int MAX_LINES = (2 * NUM_ROOM_IN_FLOOR - 1) * MAX_EVERYONES_TOWER_FLOOR;

// The pin's offset sits on a child, so the manager can move and scale the marker itself and the
// offset goes along.
Node& AddMarker(Node& map) {
  Node& marker = AddNode(map, "CurrentPosition");
  Node& pin = AddPicture(marker, "Pin", "map/pin").At(0, 22);
  AddPicture(pin, "Player", FighterViewData{EFighterKind::primeCat}.Portrait()).Size(88).At(0, 14);
  return marker;
}

Widget<ThemedButton> AddToolButton(Node& bar, std::string name, std::string_view icon,
                                   std::string_view caption, EButton style) {
  const auto button = AddIconButton(bar, std::move(name), icon, style).Size(96);
  AddLabel(button, "Caption", caption, Theme::SMALL).Size(112, 32).Bottom(-10).OneLine();
  return button;
}

}  // namespace

void BuildStageSelectScene(Node& scene) {
  Node& screen = AddLayer(scene, StageSelectSceneManager::LAYER_NAME, EDrawOrder::screen);
  const auto viewport = AddNode(screen, "Scroll").Stretch();
  ScrollView& scrollView = viewport.With<Clip>().With<ScrollView>(*AddNode(viewport, "Content"));
  // A node of its own inside the content, so that FitContent can shift the origin of floor 0 apart
  // from the scrolling.
  Node& map = AddNode(scrollView.Content(), "Map");

  // Only the controls keep to the safe area; the viewport above stretches over the whole screen.
  Node& safe = AddNode(screen, "Hud").Stretch().With<SafeArea>();
  Node& bar = AddPanel(safe, "StatusBar", EPanel::plum).Size(720, 200).Bottom(-40);
  const auto giveUp =
      AddToolButton(bar, "GiveUp", "icons/flag", "$$map_give_up", EButton::danger).Left(30, 18);
  const auto deck = AddToolButton(bar, "Deck", "icons/deck", "$$map_deck", EButton::secondary).Right(30, 18);

  // Braced initialisers run in the order written, so land, roads, rooms and marker become siblings
  // in that order. Keep it, or roads may cover rooms.
  auto& manager = screen.Add<StageSelectSceneManager>(StageSelectSceneManager::Parts{
      .scrollView = scrollView,
      .map = map,
      .backgroundController = AddNode(map, "Background").With<StageSelectBackgroundController>(),
      .linePool = AddNode(map, "Lines").With<Tova::SceneObjectPool>(CanvasLine::Build, MAX_LINES, "Line"),
      .panelPool = AddNode(map, "Rooms").With<Tova::SceneObjectPool>(StageSelectPanel::Build, MAX_PANELS),
      .currentPosition = AddMarker(map),
      .hpBars = AddHpBars(bar).At(0, 12),
      .backToHomeButton = giveUp});
  // The capture refers to the component itself, not to the local name, so it still holds after
  // this function returns.
  giveUp.OnClick(manager, [&manager] { manager.BackToHome(); });
  deck.OnClick(manager, [&manager] { manager.GoToDeckInfo(); });
}

}  // namespace Chainkeep
