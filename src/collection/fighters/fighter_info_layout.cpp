/*
 * Builds the fighters' page: one scrolling list with the carry-on deck, the owned kinds and the
 * missing ones. The builders of the panels and of the button pair are handed over as templates, to
 * be instantiated by the manager or by a tapped panel. The manager is added along with the list's
 * sections and fills them.
 */
#include "collection/cards/card_count_bar.h"
#include "collection/cards/fighter_tile.h"
#include "collection/carry_on/edit_first_deck.h"
#include "collection/collection_scenes.h"
#include "collection/fighters/fighter_info_scene_manager.h"
#include "collection/fighters/fighter_panels.h"
#include "platform/tween/node_tweens.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

// Used for the tiles and the grid cells alike, so that they match: 100 units of tile take 82 of
// the grid.
constexpr float TILE_SCALE = 0.82f;
/// Below the last row, for its buttons.
constexpr float END_ROOM = 170;

void BuildButtonPair(Node& pair) {
  // The pivot lies about 27 units below the top edge (0.14 of 192), so the pair grows from, and
  // shrinks towards, the panel above it.
  Widget(pair).Size(184, 192).Floating().GetNode().SetPivot({0.5f, 0.86f});
  // Takes the taps that miss both buttons, which could otherwise count as taps on the list and
  // close the pair.
  AddPanel(pair, "Panel", EPanel::bubble).Stretch().Touchable().With<ClickArea>();
  const auto info = AddButton(pair, "Info", "$$collection_info", EButton::secondary).Size(164, 84).Top(10);
  const auto use = AddButton(pair, "Use", "$$collection_use", EButton::gold).Size(164, 84).Bottom(12);
  pair.Add<AcquiredFighterInfoUseButton>(*info, *use);
}

void BuildAcquiredPanel(Node& root) {
  const auto tile = AddFighterTile(root).Scale(TILE_SCALE);
  const auto level = AddPanel(tile, "LevelPlate", EPanel::well).Size(92, 40).TopLeft(8, 8);
  const auto mark = AddPicture(tile, "CanUpgrade", "icons/up").Size(64).TopRight(-8, -10);
  // Started once for each panel, since panels are reused. It moves the mark 10 units and back
  // without end.
  TweenAnchoredMove(mark, EAxis::y, 10, 0.4f).SetRelative().SetLoops(LOOP_FOREVER, ELoop::yoyo);

  auto& panel = root.Add<AcquiredFighterInfoPanel>(AcquiredFighterInfoPanel::Parts{
      .tile = tile,
      .levelText = AddLabel(level, "Level", {}, Theme::Outlined(26)).Stretch({6, 0}).OneLine(),
      .progressBar = AddCardCountBar(tile->Strip()).Stretch(1),
      .notification = mark,
      .buttonPair = BuildButtonPair});
  Widget(root).With<ThemedButton>().OnClick(panel, [&panel] { panel.OnClick(); });
}

void BuildAcquirablePanel(Node& root) {
  const auto tile = AddFighterTile(root).Scale(TILE_SCALE);
  const auto dungeon = AddLabel(tile->Strip(), "Dungeon", {}, Theme::SMALL).Stretch({4, 0});
  root.Add<AcquirableFighterInfoPanel>(*tile, *dungeon);
}

Node& AddPanelGrid(Node& list, std::string name) {
  return AddGrid(list, std::move(name),
                 {.cell = FighterTile::SIZE * TILE_SCALE, .spacing = {8, 12}, .columns = 4, .fit = true});
}

}  // namespace

void BuildFighterInfoScene(Node& scene) {
  Node& screen = AddLayer(scene, FighterInfoSceneManager::LAYER_NAME, EDrawOrder::tab);
  AddBackground(screen, EBackground::blue);
  Node& safe = AddNode(screen, "Safe").Stretch().With<SafeArea>();
  const auto scroll = AddScrollList(safe, "List", Theme::GAP, {0, Theme::GAP, 0, END_ROOM});
  scroll.Stretch({0, MODE_BAR_TOP, 0, MODE_BAR_BOTTOM});
  Node& list = scroll->Content();

  // A braced list is evaluated in order, so the order of these members is also that of the page
  // from top to bottom.
  auto& manager = screen.Add<FighterInfoSceneManager>(FighterInfoSceneManager::Parts{
      .scrollRect = scroll,
      .editFirstDeck = EditFirstDeck::Create(list),
      .acquiredTitle = AddSectionTitle(list, "OwnedTitle", {}),
      .acquiredFighterRoot = AddPanelGrid(list, "Owned"),
      .acquirableTitle = AddSectionTitle(list, "MissingTitle", "$$collection_missing"),
      .acquirableFighterRoot = AddPanelGrid(list, "Missing"),
      .acquiredPanel = BuildAcquiredPanel,
      .acquirablePanel = BuildAcquirablePanel});
  scroll.With<ClickArea>()->Clicked().Subscribe(manager, [&manager] { manager.HideButtonsPanels(); });
}

}  // namespace Chainkeep
