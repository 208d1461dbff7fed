#include "dungeon/run/room_layout.h"

#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {

RoomFrame AddRoomLayer(Node& parent, std::string layerName, EBackground wall, std::string_view picture,
                       std::string_view title) {
  constexpr float SCENE_TOP = 452;
  // A tall window's extra height goes a little above the scene and more below the choices, so that the
  // middle of the room, where the choices are, stays where it is.
  constexpr float FOOT_SHARE = -0.3f;
  Node& screen = AddLayer(parent, std::move(layerName), EDrawOrder::screen + 10);
  AddBackground(screen, wall);

  Node& scene = AddPicture(screen, "Scene", picture).With<Clip>();
  const float sceneY = SCENE_TOP - scene.Size().y / 2;
  SpreadNode(scene, {0, sceneY}, ROOM_SCENE_SHARE);
  AddImage(screen, "SceneFrame", "rooms/frame")
      .Size(scene.Size().x + 32, scene.Size().y + 32)
      .At(0, sceneY, ROOM_SCENE_SHARE);
  Label& ribbon = AddRibbon(screen, "Title", title).Width(580).At(0, SCENE_TOP + 8, ROOM_SCENE_SHARE);
  Node& foot = AddPanel(screen, "Status", EPanel::well).Size(500, 128).At(0, -560, FOOT_SHARE);
  return {screen, scene, ribbon, AddHpBars(foot), sceneY};
}

}  // namespace Chainkeep
