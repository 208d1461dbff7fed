/*
 * Lays out two displays of the player's level: a compact badge with an experience bar, and the
 * full screen shown on a level up. Both create their labels without text and hand the nodes as
 * Parts to a component, PlayerLevelView or PlayerLevelUpSceneManager, which fills them.
 */
#include "collection/collection_scenes.h"
#include "collection/player_level/player_level_up_scene_manager.h"
#include "collection/player_level/player_level_view.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {

// In a width of 230, the bar covers 50 to 230 and the badge 0 to 80, so they overlap by 30. The
// amount's left inset of 30 keeps its text clear of the badge.
Widget<PlayerLevelView> AddPlayerLevelView(Node& parent) {
  const auto view = AddNode(parent, "PlayerLevel").Size(230, 80);
  const auto bar = AddFillBar(view, "Exp", Theme::MANA).Size(180, 42).Right();
  const auto badge = AddPicture(view, "Badge", "collection/level_badge").Size(80).Left();
  return view.With<PlayerLevelView>(PlayerLevelView::Parts{
      .playerLevelText = AddLabel(badge, "Level", {}, Theme::Outlined(32)).Size(56, 48).At(0, 2).OneLine(),
      .playerExpText = AddLabel(bar, "Amount", {}, Theme::SMALL).Stretch({30, 0, 10, 0}).OneLine(),
      .playerExpBar = bar,
      .badge = badge,
      .particleRoot = AddNode(view, "Particles").Left(40),
      .particleObject = [](Node& particle) { AddPicture(particle, "Icon", "icons/exp").Size(48); }});
}

void BuildPlayerLevelUpScene(Node& scene) {
  Node& screen = AddLayer(scene, PlayerLevelUpSceneManager::LAYER_NAME, EDrawOrder::overModeBar);
  AddBackground(screen);
  // The badge's parent matters: the manager bursts confetti from it. The rays are the badge's
  // siblings, not its children, so they keep their size while the badge pops.
  Node& stage = AddNode(screen, "Stage").At(0, 290);
  AddRays(stage).Size(820);
  const auto badge = AddPicture(stage, "Badge", "collection/level_badge");
  AddRibbon(screen, "Title", "$$player_level_up_title").Width(660).At(0, 520);

  const auto rows =
      AddColumn(screen, "Gains", {.spacing = 10, .align = Anchor::TOP}).Size(560, 460).At(0, -140);
  const auto addRow = [&](const char* name, const char* icon, const char* caption) {
    return StatGainRow::Create(rows, name, icon, caption);
  };
  const StatGainRow playerHp = addRow("Fortress", "icons/fortress", "$$player_level_up_fortress");
  const StatGainRow cannonHp = addRow("CannonHp", "icons/cannon", "$$player_level_up_cannon_hp");
  const StatGainRow cannonOffence =
      addRow("CannonOffence", "icons/offence", "$$player_level_up_cannon_offence");
  // One panel for two kinds of gain; ShowIncrease picks its text and hides it when neither has
  // grown.
  const auto increase = AddPanel(rows, "Increase", EPanel::plate).Size(560, 88);
  // Not handed to the manager: its text is fixed, because the level up refills the stamina each
  // time.
  const auto stamina = AddRow(rows, "Stamina", {.spacing = 8}).Size(560, 72);
  AddPicture(stamina, "Icon", "icons/stamina").Size(52);
  AddLabel(stamina, "Text", "$$player_level_up_stamina").Tint(Theme::GOLD).AutoWidth();
  const auto close = AddButton(screen, "Close", "$$card_ok").At(0, -470).Sound("slide");

  auto& manager = screen.Add<PlayerLevelUpSceneManager>(PlayerLevelUpSceneManager::Parts{
      .levelPanel = badge,
      .levelText = AddLabel(badge, "Level", {}, Theme::Outlined(130)).Size(220, 180).At(0, 10).OneLine(),
      .playerHp = playerHp,
      .cannonHp = cannonHp,
      .cannonOffence = cannonOffence,
      .increasePanel = increase,
      .increseInheritedCardsText = AddLabel(increase, "Text", {}, Theme::Inked(32)).Stretch({20, 6, 20, 14}),
      .closeButton = close});
  // The only way out that is built here. The manager keeps the button hidden at first, and Exit
  // tells the listeners that the screen is closed.
  close.OnClick(manager, [&manager] { manager.Exit(); });
}

}  // namespace Chainkeep
