/*
 * Builds the node tree of the event room and hands its parts to one manager. The props of the
 * different events are created here together, and the manager shows or hides them on each entry.
 * It reaches some of them through a child's parent, so the nesting matters as much as the parts
 * themselves.
 */
#include "collection/cards/card_views_layout.h"
#include "dungeon/events/occurence_scene_manager.h"
#include "dungeon/events/occurence_treasure_chest.h"
#include "dungeon/run/room_layout.h"
#include "platform/tween/node_tweens.h"
#include "theme/kit.h"

namespace Chainkeep {

void BuildOccurenceScene(Node& scene) {
  const RoomFrame room =
      AddRoomLayer(scene, OccurenceSceneManager::LAYER_NAME, EBackground::plum, "events/booth");
  const auto host = AddPicture(room.scene, "Host").Size(600, 400).At(0, 62);
  // Sways between y 62 and 54, taking 1.4 seconds each way.
  TweenLocalMove(host, EAxis::y, 54, 1.4f).SetEase(EEase::inOutSine).SetLoops(LOOP_FOREVER, ELoop::yoyo);
  AddPicture(room.scene, "Table", "events/table").Bottom();
  // The manager hides this stand as the parent of the relic picture, so the picture must stay its
  // direct child; the rays then vanish with it.
  Node& relicStand = AddNode(room.scene, "Relic").At(0, -170);
  AddRays(relicStand).Size(300);
  OccurenceChests& chests = AddOccurenceChests(room.scene).At(0, -200);
  Node& spotlight = AddBackdrop(room.scene, "Spotlight");
  AddRays(spotlight).Size(640);

  // Say() finds the bubble as the parent of the speech label, so the label must sit directly in
  // it.
  Node& bubble = AddPanel(room.screen, "Speech", EPanel::bubble).Size(672, 168).At(0, -282);
  AddPicture(bubble, "Tail", "ui/bubble_tail").Rotate(180).Top(-22);
  // The row is switched off as a whole after an answer, and its active state tells the manager
  // that an answer is still awaited.
  Node& buttons = AddRow(room.screen, "Answers").At(0, -431);
  const auto no = AddButton(buttons, "No", "$$occurence_no", EButton::secondary);
  const auto yes = AddButton(buttons, "Yes", "$$occurence_yes");

  auto& manager = room.screen.Add<OccurenceSceneManager>(OccurenceSceneManager::Parts{
      .titleText = room.title,
      .hostImage = host,
      .speechText = AddLabel(bubble, "Text", {}, Theme::INK_BODY).Stretch({28, 14}),
      .relicImage = AddPicture(relicStand, "Picture").Size(140),
      .chests = chests,
      .spotlight = spotlight,
      .cardPanelView = AddCardPanelView(room.screen, "NumberRoulette", ECardCaption::name)
                           .Scale(1.6f)
                           .At(0, room.sceneY - 24, ROOM_SCENE_SHARE),
      .cardInformationView =
          AddCardInformation(room.screen, "SkillRoulette").At(0, room.sceneY - 24, ROOM_SCENE_SHARE),
      .damageEffect = AddImage(room.screen, "Damage").Stretch().Tint(Theme::RED),
      .yesNoButtons = buttons,
      .noButton = no,
      .stageSelectCurrentPosition = room.hpBars});
  yes.OnClick(manager, [&manager] { manager.YesCallback(); });
  no.OnClick(manager, [&manager] { manager.NoCallback(); });
}

}  // namespace Chainkeep
