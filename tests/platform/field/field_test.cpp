/*
 * Checks the world-space layer by what ends up in the draw list or is hit by a ray: camera
 * conversions, drawing order, colliders, particles and sprite animation. The fixture places a
 * tilted camera 10 units from the origin and shows its picture through a view on a canvas.
 * Positions can therefore be worked out by hand: one unit in x is 100 canvas units, and one unit
 * in z, foreshortened by the 30 degree tilt, is 50 upwards.
 */
#include "platform/field/box_collider.h"
#include "platform/field/camera_view.h"
#include "platform/field/particle_system.h"
#include "platform/field/renderers.h"
#include "platform/field/sprite_animator.h"
#include "platform/graphics/screen.h"
#include "platform/storage/record_json.h"
#include "platform/ui/canvas.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

class FieldTest : public WorldTest {
 protected:
  /// The centres of the quads in the frame.
  static std::vector<Vec2> Quads() {
    DrawList list;
    RenderPass::RenderAll(list);
    std::vector<Vec2> centers;
    const auto& vertices = list.Vertices();
    // Six vertices make a quad, and the first and third are opposite corners, so halfway between
    // them is the centre.
    for (size_t i = 0; i < vertices.size(); i += 6)
      centers.push_back((vertices[i].position + vertices[i + 2].position) / 2.0f);
    return centers;
  }

  ParticleSystem& AddParticles(Node& parent, std::string_view json) {
    return parent.AddChild("Effect").Add<ParticleSystem>(
        std::vector{FromJson<ParticleEmitter>(json, EJsonMode::strict)});
  }

  /// Looks down at the origin; one world unit is 100 canvas units.
  Camera& camera = root.AddChild("Camera")
                       .SetLocalAngles({30, 0, 0})
                       .SetLocalPosition({0, 5, -8.66025f})
                       .Add<Camera>(6.4f);
  Canvas& canvas = root.AddChild("Canvas").Add<Canvas>();
  Node& view = canvas.GetNode().AddChild("View").Add<CameraView>(camera).GetNode();
};

TEST_F(FieldTest, ConversionsAgreeWithThePictureAndFollowItsView) {
  const Vec3 point(1, 0, 2);
  root.AddChild("Mark").SetLocalPosition(point).Add<PlaneRenderer>(Sprite(), Vec2(1));
  // The point lies 100 canvas units right of and above the centre. At 0.75 pixels a unit that is
  // 75 pixels from the middle of a 540 by 960 screen.
  EXPECT_THAT(camera.WorldToScreen(point), IsNear(Vec2(270 + 75, 480 + 75)));

  view.SetLocalPosition({-50, 0, 0});
  // Moving the view by -50 takes x from 100 to 50, both in the conversion and in what is drawn.
  EXPECT_THAT(camera.WorldToCanvas(point), IsNear(Vec2(50, 100)));
  EXPECT_THAT(Quads(), ElementsAre(IsNear(Vec2(50, 100))));
  // The point is 2 units further along z, which adds 2 * cos 30 = 1.732 to the camera's distance
  // of 10.
  EXPECT_THAT(camera.CanvasToWorld({50, 100}, 10 + 1.732f), IsNear(point));

  canvas.SetDrawn(false);
  EXPECT_THAT(Quads(), ElementsAre());
}

TEST_F(FieldTest, AFilledPictureHidesWhatIsBehindOnlyWhileItLiesWhollyOnTheCanvas) {
  const auto hidesEarlier = [] {
    DrawList list;
    RenderPass::RenderAll(list);
    return std::ranges::any_of(list.Batches(), &DrawList::Batch::coversCanvas);
  };
  EXPECT_FALSE(hidesEarlier());
  camera.fillsPicture = true;
  EXPECT_TRUE(hidesEarlier());

  // Shifted, the picture leaves a strip of the canvas uncovered. Shrunk, it leaves a border, and
  // at half alpha what lies behind shines through. Position and scale are put back in between, so
  // that each case fails for its own reason.
  view.SetLocalPosition({-50, 0, 0});
  EXPECT_FALSE(hidesEarlier());
  view.SetLocalPosition({});
  view.SetLocalScale(Vec3(0.5f));
  EXPECT_FALSE(hidesEarlier());
  view.SetLocalScale(Vec3(1));
  view.Add<CanvasGroup>().SetAlpha(0.5f);
  EXPECT_FALSE(hidesEarlier());
}

TEST_F(FieldTest, DrawsByOrderAndThenFromFarToNear) {
  const auto add = [&](float z, int order) -> Node& {
    auto& plane = root.AddChild("Mark").SetLocalPosition({0, 0, z}).Add<PlaneRenderer>(Sprite(), Vec2(1));
    plane.sortingOrder = order;
    return plane.GetNode();
  };
  add(0, 0);
  add(4, 0);
  add(-2, -1);
  add(2, 0).SetActive(false);
  // The lower sorting order goes first although it is nearest. Among equals, z = 4 at height 200
  // comes before z = 0, and the inactive plane at z = 2 is left out.
  EXPECT_THAT(Quads(), ElementsAre(IsNear(Vec2(0, -100)), IsNear(Vec2(0, 200)), IsNear(Vec2(0, 0))));
}

TEST_F(FieldTest, ARayHitsTheNearestLiveBoxOfItsLayer) {
  // The node's scale stretches the flat unit box to x from -1 to 1 and z from -5 to 5, so the
  // collider must take the scale into account.
  Node& lane = root.AddChild("Lane").SetLocalScale({2, 1, 10});
  lane.Add<BoxCollider>("Lanes", Vec3(1, 0, 1));
  root.AddChild("Below").SetLocalPosition({0, -1, 0}).Add<BoxCollider>("Lanes", Vec3(2, 0.2f, 20));
  root.AddChild("Roof").SetLocalPosition({0, 1, 0}).Add<BoxCollider>("Other", Vec3(50, 0.1f, 50));
  const auto cast = [&](Vec2 point, float reach = 1000) {
    return Raycast(camera.CanvasToRay(point), "Lanes", reach);
  };

  // Canvas x 90 is world x 0.9, inside the lane, while 110 is 1.1 and misses both boxes of the
  // layer. The roof is nearer to the camera but belongs to another layer.
  EXPECT_THAT(cast({90, 100}).value().point, IsNear(Vec3(0.9f, 0, 2)));
  EXPECT_FALSE(cast({110, 100}));
  // The origin is 10 units away, just out of reach.
  EXPECT_FALSE(cast({0, 0}, 9.9f));
  lane.SetActive(false);
  EXPECT_EQ(cast({0, 0}).value().collider.GetNode().Name(), "Below");
}

TEST_F(FieldTest, ParticlesFlyOnACanvasAndTheirNodeGoesWithTheLast) {
  ParticleSystem& system = AddParticles(
      canvas.GetNode(), R"({"burst": 2, "life": [2, 2], "velocity": [30, 0, 0], "gravity": [0, -20, 0]})");
  system.destroyWhenDone = true;
  // The system goes away together with its node, so a handle is needed to ask about it afterwards.
  const Handle<Node> node = system.GetNode();
  world.Run(1);
  // After one second each particle has moved 30 across and fallen by 20 / 2 = 10, in canvas units,
  // since its parent is the canvas.
  EXPECT_THAT(Quads(), ElementsAre(IsNear(Vec2(30, -10)), IsNear(Vec2(30, -10))));
  world.Run(1.1f);
  EXPECT_FALSE(node);
  EXPECT_THROW(FromJson<ParticleEmitter>(R"({"loop": true, "duration": 0})"), RecordError);
}

TEST_F(FieldTest, ALoopingTrailStaysBehindItsNodeAndDiesOutWhenStopped) {
  ParticleSystem& system = AddParticles(root, R"({"rate": 2, "loop": true, "leavesTrail": true})");
  world.Run(100.2f);
  // Particles appear every half second. The one born at 100.0 s stays at the origin, while the
  // next, at 100.5 s, appears at the new place, 200 canvas units to the right.
  system.GetNode().SetLocalPosition({2, 0, 0});
  world.Run(0.5f);
  EXPECT_THAT(Quads(), ElementsAre(IsNear(Vec2(0, 0)), IsNear(Vec2(200, 0))));
  system.Stop();
  world.Run(0.5f);
  // The older particle has died, and no new one was born at 101.0 s. The last one dies before the
  // final check.
  EXPECT_EQ(Quads().size(), 1u);
  world.Run(0.6f);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(FieldTest, AnimatorLoopsFreezesAndReturnsFromATriggeredClip) {
  auto& picture = root.AddChild("Cat").Add<SpriteRenderer>();
  auto& animator = picture.GetNode().Add<SpriteAnimator>(picture);
  SpriteClip pitch = SpriteClip::Find("battle/pitcher_throw", 10, false);
  // Ties the signal to picture 1 of the throw, which is reached 0.1 s after the trigger.
  pitch.signals[1] = "release";
  animator.AddState("Walk", SpriteClip::Find("battle/pitcher_walk", 10));
  animator.AddState("Throw", pitch, "Walk");
  animator.AddTrigger("throw", "Throw");
  std::vector<std::string> signals;
  animator.Signalled().Subscribe(root, [&](const std::string& signal) { signals.push_back(signal); });
  const auto shownAfter = [&](float seconds) { return world.Run(seconds), picture.GetSprite().Name(); };

  EXPECT_EQ(shownAfter(0.3f), "battle/pitcher_walk1");
  animator.SetEnabled(false);
  EXPECT_EQ(shownAfter(0.1f), "battle/pitcher_walk1");
  animator.SetEnabled(true);
  animator.SetTrigger("throw");
  EXPECT_EQ(shownAfter(0.1f), "battle/pitcher_throw1");
  // Replaces the clip of a state that is not playing. The throw does not loop, so when it ends the
  // animator returns to Walk and begins the new clip at picture 0.
  animator.ReplaceClip("Walk", SpriteClip::Find("battle/cat_walk", 10));
  EXPECT_EQ(shownAfter(0.1f), "battle/cat_walk0");
  EXPECT_THAT(signals, ElementsAre("release"));
}

}  // namespace
}  // namespace Chainkeep
