#include "dungeon/milestones/dungeon_achievement_scene_manager.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep::DungeonAchievementScene {
namespace {

constexpr int NUM_ROWS = 5;

std::vector<DungeonAchievementInfo*> AddTrack(Node& body) {
  Node& track = AddNode(body, "Track").Wide().At(0, 290);
  AddRays(track).Size(720).Alpha(0.5f);
  AddImage(track, "Trail", "map/step").Wide().Tint(Theme::GOLD)->tiled = true;
  std::vector<DungeonAchievementInfo*> rows;
  for (int i = 0; i < NUM_ROWS; ++i) rows.push_back(AddAchievementInfo(track, fmt::format("Milestone{}", i)));
  return rows;
}

}  // namespace

void BuildDungeonAchievementScene(Node& scene) {
  Node& screen = AddLayer(scene, DungeonAchievementSceneManager::LAYER_NAME, EDrawOrder::overModeBar);
  const ScreenFrame frame = AddScreenFrame(screen, "$$achievement_title");
  std::vector<DungeonAchievementInfo*> rows = AddTrack(frame.body);
  Node& detail = AddPanel(frame.body, "Detail", EPanel::plum).Size(664, 390).At(0, -160);
  AddSectionTitle(detail, "RewardsTitle", "$$achievement_rewards").Top(146);
  constexpr float BUTTON_Y = -450;
  const auto receive =
      AddButton(frame.body, "Receive", "$$achievement_receive", EButton::gold).Size(360, 112).At(0, BUTTON_Y);

  Node& panel = AddNode(screen, "ReceivedPanel").Stretch().Hidden();
  const PopupFrame popup = AddPopupFrame(panel, "$$achievement_got", {664, 420}, EPanel::plum);
  popup.close.GetNode().SetActive(false);
  const auto close = AddButton(popup.body, "CloseReceived", "OK").Sound("").Bottom();

  auto& manager = screen.Add<DungeonAchievementSceneManager>(DungeonAchievementSceneManager::Parts{
      .achievementInfos = std::move(rows),
      .achievementDetailText = AddLabel(detail, "Text", "", Theme::Outlined(32)).Size(590, 104).Top(36),
      .achievementRewards = AddAchievementRewards(detail).At(0, -84),
      .receiveButton = receive,
      .cantReceivedText =
          AddLabel(frame.body, "CantReceive", "", Theme::HEADING).Tint(Theme::LILAC).At(0, BUTTON_Y),
      .receivedPanel = panel,
      .receivedWindow = popup.window,
      .receiveAchievementRewards = AddAchievementRewards(popup.body).At(0, 64)});
  receive.OnClick(manager, [&manager] { manager.OnClickReceive(); });
  close.OnClick(manager, [&manager] { manager.CloseReceiving(); });
  auto& layer = screen.Require<Tova::Layer>();
  frame.back.SetSound("");
  frame.back.Clicked().Subscribe(layer, [&layer] { layer.CallBackEvent(); });
  layer.OnBackThrottled().Subscribe(manager, [&manager] { manager.Exit(); });
}

}  // namespace Chainkeep::DungeonAchievementScene
