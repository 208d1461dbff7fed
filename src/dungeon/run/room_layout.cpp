#include "dungeon/run/room_layout.h"

#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {

RoomFrame AddRoomLayer(Node& parent, std::string layerName, EBackground wall, std::string_view picture,
                       std::string_view title) {
  constexpr float SCENE_TOP = 452;
  Node& screen = AddLayer(parent, std::move(layerName), EDrawOrder::screen + 10);
  AddBackground(screen, wall);

  Node& scene = AddPicture(screen, "Scene", picture).With<Clip>();
  scene.SetAnchoredPosition({0, SCENE_TOP - scene.Size().y / 2});
  AddImage(screen, "SceneFrame", "rooms/frame")
      .Size(scene.Size().x + 32, scene.Size().y + 32)
      .At(0, scene.AnchoredPosition().y);
  Label& ribbon = AddRibbon(screen, "Title", title).Width(580).At(0, SCENE_TOP + 8);
  Node& foot = AddPanel(screen, "Status", EPanel::well).Size(500, 128).At(0, -560);
  return {screen, scene, ribbon, AddHpBars(foot)};
}

}  // namespace Chainkeep
