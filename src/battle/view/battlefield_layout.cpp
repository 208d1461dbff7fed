/*
 * Builds the battlefield and fills a BattlefieldView with the parts it works on later. Ground,
 * fortresses, flags, cats and lane places go under a node at the world's root; bars, wave display
 * and flying effects go on the canvas layer. A FieldOwner on the layer's overlay ties the two
 * trees together, so that they end together. Places are mostly given in the picture's units and
 * pass through Ground for the world or OnCanvas for the layer, which keeps both in step with the
 * painting. What differs between the sides comes from one table, which AddBattlefield walks
 * through.
 */
#include "battle/view/battlefield_view.h"
#include "battle/view/fields/battle_status_flag.h"
#include "battle/view/fields/chant_place_view.h"
#include "battle/view/fields/decorations.h"
#include "battle/view/fields/field_picture.h"
#include "battle/view/fields/fields_view_manager.h"
#include "battle/view/fields/fortress_animator.h"
#include "battle/view/helpers/screen_helpers.h"
#include "battle/view/hud/fighter_hp_bar.h"
#include "battle/view/hud/increase_parameter_number_effect.h"
#include "battle/view/hud/ui_effect_manager.h"
#include "battle/view/hud/wave_view.h"
#include "data/parameters/parameters.h"
#include "platform/field/camera_view.h"
#include "platform/field/particle_system.h"
#include "platform/field/sprite_animator.h"
#include "platform/graphics/screen.h"
#include "theme/basics.h"

namespace Chainkeep {
namespace {

using namespace FieldPicture;

/// Where a side's things are painted, as picture heights.
struct SideLayout {
  // Picture heights grow towards the player: his fortress is at 872, the enemy's at 190. The
  // fortress height is used on the ground, the bar height on the canvas.
  ETeam team;
  const char *name, *fortressSprite, *barIcon;
  float fortressY, barY;
  int fortressOrder;
};

// The entries are matched to a side by their team, not by their position in the array.
constexpr std::array<SideLayout, 2> SIDES{{
    {ETeam::player, "Player", "battle/fortress_player", "icons/fortress", 872, 852, playerFortress},
    {ETeam::enemy, "Enemy", "battle/fortress_enemy", "icons/skull", 190, 26, enemyFortress},
}};

/// Takes the field with it when its own node, which is on the layer, is destroyed.
class FieldOwner final : public Component {
 public:
  explicit FieldOwner(Node& field) : field(field) {}

  void OnDestroy() override {
    // The field hangs on the world's root, not under this node, so it may already be gone by now;
    // hence the test.
    if (field) field->Destroy();
  }

 private:
  Handle<Node> field;
};

/// A node on the ground that measures in canvas units.
Node& AddPainted(Node& parent, std::string name, Vec3 position) {
  // One unit inside the node is 1 / UNITS_ACROSS of the field's. Were UNITS_ACROSS 100, an extent
  // of 170 would cover 1.7 on the ground.
  return parent.AddChild(std::move(name)).SetLocalPosition(position).SetLocalScale(1 / UNITS_ACROSS);
}

// The scale is relative to ART_SCALE, so 1 means the art's usual size. The renderer is returned
// without a sprite; the caller has to set one or hand the renderer to something that does.
SpriteRenderer& AddProp(Node& parent, std::string name, Vec3 position, float scale) {
  Node& node = parent.AddChild(std::move(name)).SetLocalPosition(position).SetLocalScale(scale * ART_SCALE);
  auto& renderer = node.Add<SpriteRenderer>();
  renderer.billboard = true;
  return renderer;
}

Camera& AddCamera(Node& field) {
  constexpr float DISTANCE = 20;
  // The rig's scale keeps the camera's shakes in proportion to the art.
  Node& rig = field.AddChild("CameraRig").SetLocalAngles({CAMERA_PITCH, 0, 0}).SetLocalScale(ART_SCALE);
  // Steps back from a point on the ground against the direction of view, so that this point lies
  // in the middle of the picture. The rig's angles must be set before, because its rotation is
  // read here.
  rig.SetLocalPosition(Ground({SIZE.x / 2, CANVAS_TOP}) - rig.WorldRotation() * Vec3(0, 0, DISTANCE));
  Node& node = rig.AddChild("Camera");
  // Half the reference screen's height, turned into field units with the same factor as in
  // AddPainted, so that field and canvas agree in scale.
  auto& camera = node.Add<Camera>(Screen::REFERENCE_SIZE.y / 2 / UNITS_ACROSS);
  camera.fillsPicture = true;  // The ground reaches past the tallest and the widest window.
  node.Add<CameraSizeAdjuster>();
  node.Add<CanvasPosManager>(camera);
  return camera;
}

void AddGround(Node& field) {
  Node& node = AddPainted(field, "Ground", Ground({0, 0}));
  auto& model = node.Add<FieldModel>();
  model.sortingOrder = ground;
  node.Add<FieldsViewManager>(model);
}

FortressAnimator& AddFortress(Node& field, const SideLayout& side) {
  // The measures of both emitters are in canvas units, because they sit on nodes made by
  // AddPainted.
  const ParticleEmitter smoke{.sprites = {"effects/smoke"},
                              .rate = 3,
                              .loop = true,
                              .life = {1.2f, 1.6f},
                              .offset = {0, 70, 0},
                              .extent = {170, 20, 0},
                              .velocity = {14, 60, 0},
                              .size = {36, 56},
                              .colors = {Color::Hex(0x8d8299)},
                              .sizeOverLife = {0.3f, 1, 1.2f},
                              .alphaOverLife = {0.9f, 0.8f, 0}};
  const ParticleEmitter fire{.sprites = {"effects/flame"},
                             .rate = 7,
                             .loop = true,
                             .life = {0.6f, 0.9f},
                             .offset = {0, 40, 0},
                             .extent = {185, 28, 0},
                             .velocity = {0, 20, 0},
                             .size = {28, 46},
                             .sizeOverLife = {0.2f, 1, 0.9f, 0}};
  Node& node = field.AddChild(fmt::format("{}Fortress", side.name))
                   .SetLocalPosition(Ground({SIZE.x / 2, side.fortressY}));
  // Smoke and fire are drawn one step above their fortress and start switched off; the animator
  // receives their nodes. They hang beside the pose and not under it, so a movement of the pose
  // does not carry them along.
  const auto addSign = [&](std::string name, const ParticleEmitter& emitter) -> Node& {
    Node& sign = AddPainted(node, std::move(name), {});
    sign.Add<ParticleSystem>(std::vector{emitter}).sortingOrder = side.fortressOrder + 1;
    sign.SetActive(false);
    return sign;
  };
  Node& pose = node.AddChild("Pose");
  // The renderer goes on the same node as the animator. BattlefieldView looks it up there to put
  // the ballistas in front of the wall, so the two must stay together.
  node.Add<FortressRenderer>(side.fortressSprite, pose).sortingOrder = side.fortressOrder;
  return node.Add<FortressAnimator>(pose, addSign("Smoke", smoke), addSign("Fire", fire));
}

void AddCannonBases(Node& field, ETeam team) {
  for (int slot = 0; slot < Field::NUM_CANNON_SLOTS; ++slot) {
    SpriteRenderer& base = AddProp(field, "CannonBase", Field::CannonPos(team, slot), 1);
    base.SetSprite(Sprite::Find("battle/cannon_base"));
    base.sortingOrder = enemyFortress;
  }
}

BattleStatusFlagManager& AddFlags(Node& field, const std::string& layerName) {
  // Row 0 is the one nearest the player. Each row has a flag on either verge, which makes ten.
  constexpr std::array ROW_HEIGHTS{700.0f, 590.0f, 475.0f, 360.0f, 250.0f};
  Node& node = field.AddChild("Flags");
  auto& manager = node.Add<BattleStatusFlagManager>(layerName);
  for (size_t row = 0; row < ROW_HEIGHTS.size(); ++row) {
    for (const float vergeX : {270.0f, 450.0f}) {
      SpriteRenderer& flag = AddProp(node, "Flag", Ground({vergeX, ROW_HEIGHTS[row]}), 0.72f);
      manager.flags[row].emplace_back(flag.GetNode().Add<BattleStatusFlag>(flag));
    }
  }
  // Comes after the loop so that the reset finds the flags in place.
  manager.ResetFlags();
  return manager;
}

// Passed as a function to the pitcher's controller. The position set here is relative to whatever
// parent the ball's node has been given.
void BuildBall(Node& ball) {
  ball.SetLocalPosition({0, 0.4f, 0}).SetLocalScale(0.7f);
  ball.Add<SpriteRenderer>(Sprite::Find("battle/ball"));
  ball.Add<Mover>();
  ball.Add<BallMover>(Vec3(0.3f, 0, 0.1f));
}

void AddCats(Node& field) {
  constexpr float STEPS_PER_SECOND = 4;
  SpriteRenderer& stroller = AddProp(field, "Cat", Ground({690, 880}), 0.75f);
  stroller.flipX = true;
  // The turn changes where the node points but not how the cat looks, since the sprite is a
  // billboard; that is what flipX is for.
  Node& cat = stroller.GetNode().SetLocalAngles({0, -90, 0});
  cat.Add<SpriteAnimator>(stroller).AddState("Walk", SpriteClip::Find("battle/cat_walk", STEPS_PER_SECOND));
  cat.Add<NekoMover>(0.004f);

  SpriteRenderer& thrower = AddProp(field, "Pitcher", Ground({40, 880}), 0.8f);
  Node& pitcher = thrower.GetNode();
  // The throw lasts as long as the cat stands still.
  SpriteClip pitch = SpriteClip::Find("battle/pitcher_throw", 4.0f / 3, false);
  // At 4/3 frames a second a frame lasts 0.75 seconds, so a signal on frame 1 comes that long
  // after the throw begins. It has to be set before the clip is moved into the animator below.
  pitch.signals[1] = "ThrowBall";
  auto& animator = pitcher.Add<SpriteAnimator>(thrower);
  animator.AddState("Walk", SpriteClip::Find("battle/pitcher_walk", STEPS_PER_SECOND));
  // The clip does not loop, so the throw can end and give way to "Walk" again.
  animator.AddState("Throw", std::move(pitch), "Walk");
  animator.AddTrigger("throw", "Throw");
  pitcher.Add<Mover>();
  pitcher.Add<BaseBallNekoController>(Vec3(0.04f, 0, 0.004f), BuildBall);
}

}  // namespace

// Has to run before BattlefieldView::Attach and AddCardTable, which dereference the handles set
// here without testing them.
BattlefieldView& AddBattlefield(Node& layer) {
  Node& field = World::Current().Root().AddChild("Battlefield");
  auto& view = field.Add<BattlefieldView>();
  view.camera = AddCamera(field);
  view.flags = AddFlags(field, layer.Name());
  view.units = field.AddChild("Units");
  AddGround(field);
  AddCats(field);

  // The managers stay with the field, where they can be found while the layer is hidden.
  const auto overlay = AddNode(layer, "Field").Stretch();
  // The overlay goes when the layer is destroyed, and FieldOwner then takes the field away too.
  // Without it the field would stay behind at the world's root.
  view.cameraView = overlay.With<FieldOwner>(field).With<CameraView>(*view.camera);
  field.Add<HPBarManager>(AddNode(overlay, "HpBars"));
  view.waveView = AddWaveView(overlay);
  auto& flyingEffects = field.Add<UIEffectManager>(AddNode(layer, "FlyingEffects"));

  for (const SideLayout& layout : SIDES) {
    BattlefieldView::Side& side = view.SideOf(layout.team);
    side.fortress = AddFortress(field, layout);
    AddCannonBases(field, layout.team);
    // Indexed by the team's enum value, so the colours must be listed in the order of ETeam.
    const Color color = Parameters::Instance().hpBarColor[static_cast<size_t>(layout.team)];
    side.hpBar = AddFortressBar(overlay, fmt::format("{}Hp", layout.name), layout.barIcon, color);
    side.hpBar->GetNode().SetAnchoredPosition(OnCanvas({SIZE.x / 2, layout.barY}));
    // Makes the bar this side's target for ToChantBar, which PlayManaPod uses to find where a pod
    // flies.
    flyingEffects.SetChantBar(layout.team, side.hpBar->GetNode());
    // Places are made for the greatest number of lanes, whatever number the battle uses, so that
    // any valid lane can index them.
    for (int lane = 0; lane < Field::MAX_LANES; ++lane) {
      Node& edge =
          AddPainted(field, fmt::format("{}Place{}", layout.name, lane), Field::EdgePos(layout.team, lane));
      side.places[lane] = edge.Add<ChantPlaceView>(layout.team, lane);
    }
  }
  field.Add<IncreaseParameterNumberEffectManager>(AddNode(overlay, "StatUps"));
  return view;
}

}  // namespace Chainkeep
