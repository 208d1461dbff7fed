#include "dungeon/finish/deck_stack_view.h"
#include "dungeon/finish/dungeon_finish_scene_manager.h"
#include "dungeon/select/dungeon_icon.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

Label& AddRewardRow(Node& rows, std::string name, std::string_view icon) {
  Node& row = AddNode(rows, std::move(name)).Size(180, 150);
  AddPicture(row, "Icon", icon).At(0, 26);
  return AddLabel(row, "Amount", "", Theme::Outlined(40)).Width(170).At(0, -48).OneLine();
}

}  // namespace

void BuildDungeonFinishScene(Node& scene) {
  Node& screen = AddLayer(scene, DungeonFinishSceneManager::LAYER_NAME, EDrawOrder::overBattle + 10);
  Node& brightWall = AddBackground(screen, EBackground::amber);
  Node& darkWall = AddBackground(screen, EBackground::plum);

  Node& banner = AddNode(screen, "Banner").At(0, 310);
  Node& rays = AddRays(banner).Size(700).At(0, 50);
  DungeonIcon& icon = AddDungeonIcon(banner, 320).At(0, 40);
  Node& completeTitle =
      AddRibbon(banner, "Complete", "$$finish_complete", ERibbon::gold).Width(600).At(0, 254);
  Node& endTitle =
      AddRibbon(banner, "Incomplete", "$$finish_incomplete", ERibbon::blue).Width(600).At(0, 254);
  Node& lines = AddColumn(banner, "Lines", {.spacing = -4}).At(0, -190);

  const auto rewards = AddPanel(screen, "Rewards", EPanel::plum).Size(640, 230).At(0, -110);
  Node& rows = AddRow(rewards, "Rows", {.spacing = 8});
  const auto doubleButton = AddButton(screen, "Double", "icons/video", "$$finish_double", EButton::gold);
  const auto receiveButton = AddButton(screen, "Receive", "$$finish_receive");

  constexpr float DECK_Y = -340, BUTTON_Y = -520;
  auto& manager = screen.Add<DungeonFinishSceneManager>(DungeonFinishSceneManager::Parts{
      .completeObjs = {brightWall, rays, completeTitle},
      .incompleteObjs = {darkWall, endTitle},
      .gameOverObj = banner,
      .towerIcon = icon,
      .dungeonText = AddLabel(lines, "DungeonName", "", Theme::TITLE).OneLine(),
      .reachingTheFloorText = AddLabel(lines, "ReachedFloor", "", Theme::Outlined(32)).Tint(Theme::GOLD),
      .percentageText = AddLabel(lines, "AttainerRate").Width(672).OneLine(),
      .rewardObj = rewards.With<CanvasGroup>(),
      .rewardCoinText = AddRewardRow(rows, "Golds", "icons/gold"),
      .rewardDiamondText = AddRewardRow(rows, "Diamonds", "icons/diamond"),
      .rewardTicketText = AddRewardRow(rows, "Tickets", "icons/ticket"),
      .deckStackView = AddDeckStack(screen).Scale(0.75f).At(0, DECK_Y),
      .deckBonusText = AddLabel(screen, "DeckBonus", "", Theme::Outlined(32)).Width(672).At(0, DECK_Y + 20),
      .doubleButton = doubleButton.Size(312, 112).At(-164, BUTTON_Y),
      .receiveButton = receiveButton.Size(312, 112).At(164, BUTTON_Y)});
  doubleButton.OnClick(manager, [&manager] { manager.OnClickDoubleRewardsButton(); });
  receiveButton.Sound("").OnClick(manager, [&manager] { manager.Exit(); });
}

}  // namespace Chainkeep
