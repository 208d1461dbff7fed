/*
 * Shows one room of the map and passes taps on it to the scene manager. Set binds a pooled panel
 * to a room and leaves it closed; SetValid and SetProgress then style it for the run's position.
 * The dark overlay is also the state, as IsValid reads whether it is hidden.
 */
#include "dungeon/map/stage_select_panel.h"

#include "data/parameters/parameters.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "platform/tween/node_tweens.h"
#include "theme/kit.h"

namespace Chainkeep {

void StageSelectPanel::Build(Node& node) {
  Node& glow = AddNode(node, "Glow").Stretch();
  AddRays(glow).Stretch(-60).Tint(Theme::CREAM);
  // Lies behind the ring and is 8 wider, which leaves an outline of 4 all round.
  AddPicture(glow, "Rim", "ui/circle").Size(140).At(0, 2).Tint(Theme::OUTLINE);
  AddPicture(glow, "Ring", "ui/circle").Size(132).At(0, 2).Tint(Theme::GOLD);
  node.Add<StageSelectPanel>(
      Parts{.panelImage = AddPicture(node, "Icon").Stretch(),
            .invalidImage = AddPicture(node, "Invalid").Stretch().Tint(Theme::OUTLINE),
            .glow = glow,
            .clearedMark = AddPicture(node, "Cleared", "icons/check").Size(64).BottomRight(-6, -2),
            .text = AddLabel(node, "Opponent").Size(280, 40).Bottom(-30).OneLine().Literal()});
}

void StageSelectPanel::Set(const StageInfo& room, int lane, int newFloor, bool isEveryonesTower) {
  roomIndex = lane;
  floor = newFloor;
  GetNode().SetName(fmt::format("Room{}-{}", floor, lane));
  GetNode().SetSize(Vec2(room.type == EStageType::boss ? BOSS_SIZE : NORMAL_SIZE));
  parts.text.GetNode().SetActive(isEveryonesTower && IsBattle(room.type));
  parts.text.SetText(room.enemyName);
  const auto& icons = Parameters::Instance().stageIconTable;
  // Icon and overlay share one sprite, so the tint darkens just the shape of the icon. A type
  // without an entry keeps the sprites that the panel had before.
  if (const auto icon = icons.find(room.type); icon != icons.end()) {
    parts.panelImage.SetSprite(icon->second);
    parts.invalidImage.SetSprite(icon->second);
  }
  SetValid(false);
}

void StageSelectPanel::SetValid(bool valid) {
  parts.invalidImage.GetNode().SetActive(!valid);
  parts.glow.SetActive(valid);
  // The pulse may stop anywhere between 1 and 1.1, so the scale is reset before a new one starts
  // from it.
  pulse.Kill();
  GetNode().SetLocalScale(1);
  if (valid) pulse = TweenScale(GetNode(), 1.1f, 0.5f).SetLoops(LOOP_FOREVER, ELoop::yoyo);
}

void StageSelectPanel::SetProgress(int currentFloor, bool wasEntered) {
  const bool isBehind = floor <= currentFloor;
  // The current floor counts as behind. On floor 3, rooms passed by on floors 0 to 3 get 0.6, and
  // the rest 0.28.
  parts.invalidImage.SetAlpha(isBehind && !wasEntered ? 0.6f : 0.28f);
  // Neither the start nor the current room is ticked: on floor 3, just the rooms entered on floors
  // 1 and 2.
  parts.clearedMark.SetActive(wasEntered && floor > 0 && floor < currentFloor);
}

void StageSelectPanel::OnPointerClick(const PointerEvent&) {
  if (IsValid()) StageSelectSceneManager::Instance().ChooseRoom(roomIndex, floor);
}

}  // namespace Chainkeep
