/*
 * Builds the dungeon list's screen: a snapping row of cells, arrows on both sides of a confirm
 * button, and the text for a locked dungeon. Cells are added in index order, and the manager finds
 * them again as children of the list, so a cell's place among them is its dungeon's index. Leaving
 * runs from the back button through the layer's event to the manager's Exit.
 */
#include "data/parameters/constants.h"
#include "dungeon/select/dungeon_icon.h"
#include "dungeon/select/dungeon_select_scene_manager.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"
#include "theme/sky.h"

namespace Chainkeep {
namespace {

void AddCell(Node& list, int index) {
  Node& cell = AddNode(list, fmt::format("Dungeon{}", index));
  DungeonIcon& icon = AddDungeonIcon(cell, 420);
  Node& caption = AddNode(cell, "Caption").With<CanvasGroup>();
  cell.Add<DungeonSelectCell>(DungeonSelectCell::Parts{
      .icon = icon,
      .dungeonNameText = AddRibbon(caption, "Name", "").Width(640).At(0, -280),
      .zoneNameText = AddLabel(caption, "Zone", "", Theme::HEADING).At(0, 262).OneLine(),
      .dungeonLevelText = AddLabel(caption, "Level", "", Theme::Outlined(32)).Tint(Theme::GOLD).At(0, -362),
      .caption = caption,
      .lockMark = AddPicture(cell, "Locked", "icons/lock").Size(128),
      .clearedMark = AddPicture(cell, "Cleared", "icons/crown").At(150, -150).Rotate(-12)});
}

}  // namespace

void BuildDungeonSelectScene(Node& scene) {
  constexpr float LIST_Y = 150;
  Node& screen = AddLayer(scene, DungeonSelectSceneManager::LAYER_NAME, EDrawOrder::overModeBar);
  const ScreenFrame frame = AddScreenFrame(screen, "$$dungeon_select_title", ESky::day);
  AddRays(frame.body).Size(760).At(0, LIST_Y).Tint(Theme::CREAM.WithAlpha(0.4f));
  // The vertical offsets are opposite, which shifts the list without shrinking it and keeps its
  // middle on the rays.
  SnapList& list = AddSnapList(frame.body, "Dungeons", 370).Stretch({0, -LIST_Y, 0, LIST_Y});
  // One cell more than there are dungeons: the last, at index MAX_DUNGEON, is the card for those
  // still to come.
  for (int index = 0; index <= MAX_DUNGEON; ++index) AddCell(list.GetNode(), index);

  const auto previous = AddIconButton(frame.body, "Previous", "icons/next");
  // Mirrors the "next" arrow to point the other way. Only the icon's node is flipped, not the
  // button.
  previous->Icon().GetNode().SetLocalScale({-1, 1, 1});
  constexpr float BUTTON_Y = -400;
  auto& manager = screen.Add<DungeonSelectSceneManager>(DungeonSelectSceneManager::Parts{
      .scroller = list,
      .confirmButton =
          AddButton(frame.body, "Confirm", "$$dungeon_select_confirm").Size(360, 112).At(0, BUTTON_Y),
      .previousButton = previous.Sound("slide").At(-268, BUTTON_Y),
      .nextButton = AddIconButton(frame.body, "Next", "icons/next").Sound("slide").At(268, BUTTON_Y),
      .lockedText =
          AddLabel(frame.body, "LockedText", "$$dungeon_select_locked").Width(672).At(0, BUTTON_Y + 100)});
  auto& layer = screen.Require<Tova::Layer>();
  // The button raises the layer's own back event instead of calling Exit, so it shares the
  // throttled route below.
  frame.back.Clicked().Subscribe(layer, [&layer] { layer.CallBackEvent(); });
  layer.OnBackThrottled().Subscribe(manager, [&manager] { manager.Exit(); });
}

}  // namespace Chainkeep
