/*
 * Builds the node tree of the milestone screen and wires its buttons to the manager. The row of
 * cards, the detail panel and the hidden pop-up are made first, because the manager is constructed
 * with references to them. Clicks then call the manager, which fills in the texts and rewards that
 * are left blank here.
 */
#include "dungeon/milestones/dungeon_achievement_scene_manager.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"
#include "theme/sky.h"

namespace Chainkeep::DungeonAchievementScene {
namespace {

constexpr int NUM_ROWS = 5;

std::vector<DungeonAchievementInfo*> AddTrack(Node& body) {
  Node& track = AddNode(body, "Track").Wide().At(0, 290);
  AddRays(track).Size(720).Tint(Theme::CREAM).Alpha(0.6f);
  AddImage(track, "Trail", "map/step").Wide().Tint(Theme::CREAM)->tiled = true;
  std::vector<DungeonAchievementInfo*> rows;
  rows.reserve(NUM_ROWS);
  // The cards get no position here and lie on top of each other until the manager's UpdateRows
  // spreads them out. Their order in the vector is their order from left to right.
  for (int i = 0; i < NUM_ROWS; ++i) rows.push_back(AddAchievementInfo(track, fmt::format("Milestone{}", i)));
  return rows;
}

}  // namespace

void BuildDungeonAchievementScene(Node& scene) {
  Node& screen = AddLayer(scene, DungeonAchievementSceneManager::LAYER_NAME, EDrawOrder::overModeBar);
  const ScreenFrame frame = AddScreenFrame(screen, "$$achievement_title", ESky::sunrise);
  std::vector<DungeonAchievementInfo*> rows = AddTrack(frame.body);
  Node& detail = AddPanel(frame.body, "Detail", EPanel::plum).Size(664, 390).At(0, -160);
  AddSectionTitle(detail, "RewardsTitle", "$$achievement_rewards").Top(146);
  AddPicture(detail, "Cup", "icons/milestone").Size(124).TopLeft(-4, -52).Rotate(10);
  AddPicture(detail, "Chest", "boxes/gold").Size(140).TopRight(-10, -62).Rotate(-8);
  AddPanel(detail, "Shelf", EPanel::well).Size(600, 156).At(0, -84);
  // Shared by the button and by the text that stands in for it; UpdateReceiveButton shows one of
  // the two at a time.
  constexpr float BUTTON_Y = -450;
  const auto receive =
      AddButton(frame.body, "Receive", "$$achievement_receive", EButton::gold).Size(360, 112).At(0, BUTTON_Y);

  // A child of the screen and not of the frame's body, so that it stretches over the whole screen.
  // It starts hidden and OnClickReceive shows it.
  Node& panel = AddNode(screen, "ReceivedPanel").Stretch().Hidden();
  const PopupFrame popup = AddPopupFrame(panel, "$$achievement_got", {664, 500}, EPanel::plum);
  AddRays(popup.body).Size(340).At(0, 56);
  // The frame's own close button is switched off; the OK button made next closes the pop-up
  // through CloseReceiving.
  popup.close.GetNode().SetActive(false);
  const auto close = AddButton(popup.body, "CloseReceived", "OK").Sound("").Bottom();

  auto& manager = screen.Add<DungeonAchievementSceneManager>(DungeonAchievementSceneManager::Parts{
      .achievementInfos = std::move(rows),
      .achievementDetailText = AddLabel(detail, "Text", "", Theme::Outlined(32)).Size(480, 104).Top(36),
      .achievementRewards = AddAchievementRewards(detail).At(0, -84),
      .receiveButton = receive,
      .cantReceivedText = AddLabel(frame.body, "CantReceive", "", Theme::INK_HEADING).At(0, BUTTON_Y),
      .receivedPanel = panel,
      .receivedWindow = popup.window,
      .receiveAchievementRewards = AddAchievementRewards(popup.body).At(0, 56)});
  receive.OnClick(manager, [&manager] { manager.OnClickReceive(); });
  close.OnClick(manager, [&manager] { manager.CloseReceiving(); });
  // The back button does not call Exit itself. It raises the layer's back event, and the throttled
  // form of that event calls Exit, so presses in quick succession do not each leave the screen.
  auto& layer = screen.Require<Tova::Layer>();
  frame.back.SetSound("");
  frame.back.Clicked().Subscribe(layer, [&layer] { layer.CallBackEvent(); });
  layer.OnBackThrottled().Subscribe(manager, [&manager] { manager.Exit(); });
}

}  // namespace Chainkeep::DungeonAchievementScene
