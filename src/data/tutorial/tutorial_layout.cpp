#include "data/tutorial/tutorial_scene_manager.h"
#include "data/tutorial/tutorial_touch_obj.h"
#include "platform/graphics/screen.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/hole_mask.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

constexpr Vec2 BUBBLE_SIZE{660, 176};
/// Both pictures are drawn along the vertical; this turns them onto the diagonal.
constexpr float DIAGONAL_DEGREES = 135;

/// Slides its node inwards while its parent is near an edge, as the arrow of a wide highlight would be.
class KeepOnScreen final : public Component {
 public:
  void LateUpdate() override {
    constexpr float ROOM = 96;
    const Vec2 reach = Service<Screen>().CanvasSize() * 0.5f - ROOM;
    const Vec2 wanted = GetNode().Parent()->WorldPosition();
    GetNode().SetWorldPosition({glm::max(wanted, -reach), 0});
  }
};

/// A picture whose tip is at the parent's origin.
Widget<Image> AddPointing(Node& parent, std::string_view sprite) {
  const auto picture = AddPicture(parent, "Picture", sprite);
  picture.GetNode().SetPivot(picture->GetSprite().Pivot());
  return picture;
}

/// The hole is drawn round its target with a margin, but only the target itself, its child "Touch", lets
/// touches through: the margin may lie over the target's neighbours.
Node& AddHole(HoleMask& mask, Node& overlay, std::string name) {
  Node& hole = AddNode(overlay, std::move(name)).Hidden();
  mask.AddHole(hole, AddNode(hole, "Touch"));
  AddPanel(hole, "Glow", EPanel::highlight).Stretch(-14);
  return hole;
}

Node& AddHand(Node& overlay, Node& target) {
  Node& hand = AddNode(overlay, "Hand").With<TutorialTouchObj>(target).Hidden();
  Node& picture = AddPointing(hand, "tutorial/hand").Rotate(DIAGONAL_DEGREES);
  TweenLocalMove(picture, {TutorialTouchObj::OFFSET * -0.6f, 0}, 0.45f)
      .SetEase(EEase::inOutSine)
      .SetLoops(LOOP_FOREVER, ELoop::yoyo);
  return hand;
}

}  // namespace

void BuildTutorialScene(Node& scene) {
  Node& layer = AddLayer(scene, TutorialSceneManager::LAYER_NAME, EDrawOrder::tutorial);
  Node& overlay = AddNode(layer, "Overlay").Stretch();
  const auto mask =
      AddNode(overlay, "Mask").Stretch().With<HoleMask>(Theme::DIM, Sprite::Find("ui/hole_rim"));
  mask.With<ClickArea>();
  Node& blocker = AddNode(overlay, "Blocker").Stretch().With<ClickArea>().Hidden();
  Node& hole0 = AddHole(mask, overlay, "Hole0");
  Node& hole1 = AddHole(mask, overlay, "Hole1");
  Node& arrow = AddNode(hole0, "Arrow").Hidden();
  AddPointing(arrow, "tutorial/arrow").Rotate(DIAGONAL_DEGREES).With<KeepOnScreen>();

  // The instructor stands behind the bubble, which hides the feet.
  Node& message = AddNode(overlay, "Message").Size(BUBBLE_SIZE.x, BUBBLE_SIZE.y).Hidden();
  std::vector<Handle<Node>> poses;
  for (const float x : {-215.0f, 0.0f, 215.0f}) poses.push_back(AddNode(message, "Pose").At(x, 150));
  Node& instructor = AddPicture(message, "Instructor", "tutorial/instructor1").Size(224, 280).At(-215, 150);
  const auto bubble = AddPanel(message, "Bubble", EPanel::bubble).Stretch();
  Label& text = AddLabel(bubble, "Text", {}, Theme::Inked(31)).Stretch({32, 18});

  Node& hand = AddHand(overlay, hole0);
  Node& pointer = AddNode(overlay, "Pointer").Hidden();
  AddPointing(pointer, "tutorial/hand").Rotate(20);

  overlay.Add<TutorialSceneManager>(TutorialSceneManager::Parts{
      .maskImage = mask,
      .blocker = blocker,
      .rectsUnmasked = {hole0, hole1},
      .touchAreas = {*hole0.Find("Touch"), *hole1.Find("Touch")},
      .rectForFitToRect = AddNode(overlay, "Area"),
      .message = message,
      .messageText = text,
      .instructorObj = instructor,
      .instructorPoses = std::move(poses),
      .touchObject = hand,
      .pointer = pointer,
      .arrow = arrow,
  });
}

}  // namespace Chainkeep
