/*
 * Builds the finish screen once, with the parts for both outcomes in place, and hands them to
 * DungeonFinishSceneManager, which chooses between them for each run. Positions set here are the
 * resting places that the manager's animation returns to, so they must be final before the manager
 * is constructed. The two buttons lead back into the manager.
 */
#include "dungeon/finish/deck_stack_view.h"
#include "dungeon/finish/dungeon_finish_scene_manager.h"
#include "dungeon/select/dungeon_icon.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"
#include "theme/sky.h"

namespace Chainkeep {
namespace {

constexpr float DECK_Y = -340, BUTTON_Y = -520;

/// The sky, with the instructor on a cloud beside the deck.
Node& AddScenery(Node& screen, ESky sky, std::string_view pose) {
  Node& scenery = AddSky(screen, sky);
  AddPicture(scenery, "Cloud", "home/cloud").At(-250, DECK_Y - 86);
  AddPicture(scenery, "Instructor", pose).Size(160, 200).At(-250, DECK_Y);
  return scenery;
}

// The label must stay a direct child of the panel, because the manager hides a currency that paid
// nothing through the label's parent.
Label& AddRewardRow(Node& rows, std::string name, std::string_view icon) {
  Node& row = AddPanel(rows, std::move(name), EPanel::slate).Size(180, 168);
  AddImage(row, "Glow", "ui/glow").Size(170).At(0, 26).Tint(Theme::GOLD.WithAlpha(0.5f));
  AddPicture(row, "Icon", icon).At(0, 28);
  return AddLabel(row, "Amount", "", Theme::Outlined(40)).Width(160).At(0, -44).OneLine();
}

}  // namespace

void BuildDungeonFinishScene(Node& scene) {
  Node& screen = AddLayer(scene, DungeonFinishSceneManager::LAYER_NAME, EDrawOrder::overBattle + 10);
  // Each sky carries its own instructor, so switching the sky switches the pose with it.
  Node& brightSky = AddScenery(screen, ESky::sunrise, "tutorial/instructor2");
  Node& darkSky = AddScenery(screen, ESky::dusk, "tutorial/instructor0");

  Node& banner = AddNode(screen, "Banner").At(0, 310);
  Node& rays = AddRays(banner).Size(700).At(0, 50);
  DungeonIcon& icon = AddDungeonIcon(banner, 320).At(0, 40);
  // Both ribbons share one place, as the manager shows only one of them at a time.
  Node& completeTitle =
      AddRibbon(banner, "Complete", "$$finish_complete", ERibbon::gold).Width(600).At(0, 254);
  Node& endTitle =
      AddRibbon(banner, "Incomplete", "$$finish_incomplete", ERibbon::blue).Width(600).At(0, 254);
  Node& lines = AddColumn(banner, "Lines", {.spacing = -4}).At(0, -190);

  const auto rewards = AddPanel(screen, "Rewards", EPanel::plum).Size(640, 230).At(0, -110);
  // Three panels of 180 with two gaps of 12 take 564 of the 640 available.
  Node& rows = AddRow(rewards, "Rows", {.spacing = 12});
  const auto bonus = AddPanel(screen, "DeckBonus", EPanel::well).Size(470, 72).At(85, DECK_Y);
  const auto doubleButton = AddButton(screen, "Double", "icons/video", "$$finish_double", EButton::gold);
  const auto receiveButton = AddButton(screen, "Receive", "$$finish_receive");

  // The initializers run in the order of the fields in Parts, and several of them add nodes. That
  // order therefore sets how the text lines and the reward panels follow one another. The
  // CanvasGroup and the bonus label are put on the panels themselves, so fading or scaling them
  // takes the whole panel along.
  auto& manager = screen.Add<DungeonFinishSceneManager>(DungeonFinishSceneManager::Parts{
      .completeObjs = {brightSky, rays, completeTitle},
      .incompleteObjs = {darkSky, endTitle},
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
      .deckBonusText = bonus.With<Label>("", Theme::Outlined(30)).OneLine(),
      .doubleButton = doubleButton.Size(312, 112).At(-164, BUTTON_Y),
      .receiveButton = receiveButton.Size(312, 112).At(164, BUTTON_Y)});
  doubleButton.OnClick(manager, [&manager] { manager.OnClickDoubleRewardsButton(); });
  receiveButton.Sound("").OnClick(manager, [&manager] { manager.Exit(); });
}

}  // namespace Chainkeep
