#pragma once

#include "dungeon/map/status_hp_bar.h"
#include "theme/basics.h"

namespace Chainkeep {

/// How much of a tall window's extra height the scene, and whatever stands over it, move up by.
inline constexpr float ROOM_SCENE_SHARE = 0.2f;

/// What event and rest rooms share: a framed scene under a title, and the player's bars at the foot.
struct RoomFrame {
  Node& screen;
  /// What is added to it stays inside the frame, and under the title.
  Node& scene;
  Label& title;
  StageSelectCurrentPosition& hpBars;
  /// The scene's middle above the screen's at the reference height. Over the scene goes
  /// `At(x, sceneY + y, ROOM_SCENE_SHARE)`.
  float sceneY;
};

/// Adds a layer that leaves room for the run's overlay. The scene is as large as its picture.
RoomFrame AddRoomLayer(Node& parent, std::string layerName, EBackground wall, std::string_view picture,
                       std::string_view title = {});

}  // namespace Chainkeep
