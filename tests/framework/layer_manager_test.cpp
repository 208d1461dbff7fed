/*
 * Checks how layers enter, leave and stack as the world steps. A move begins with Enter or Exit,
 * runs over a number of frames and then calls back unless another move cuts it short;
 * EnterImmediately needs no such wait. The manager finds layers by name, keeps the entered ones in
 * a stack and sends the back key to the top one. The fixture makes its layers as touchable images
 * under one canvas, so tests can ask both what is in view and what takes touches.
 */
#include "framework/layers/layer_manager.h"

#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/text_field.h"
#include "support/world_test.h"

namespace Chainkeep::Tova {
namespace {

constexpr int MOVE_FRAMES = 15;

struct LayerTest : WorldTest {
  LayerTest() { scene.Add<Canvas>(); }

  Layer& Make(std::string name, Layer::Settings settings = {}) {
    Node& node = scene.AddChild(std::move(name));
    node.Add<Image>().SetTouchable(true);
    return node.Add<Layer>(settings);
  }
  static float Shown(const Layer& layer) { return ShownAlpha(layer.GetNode()); }

  Node& scene = root.AddChild("Scene");
  LayerManager& layers = LayerManager::Instance();
};

TEST_F(LayerTest, NothingTakesTouchesUntilAnEntryHasArrived) {
  Layer &home = Make("Home"), &deck = Make("Deck");
  layers.EnterImmediately(home);
  int arrivals = 0;
  layers.Enter("Deck", EMoveType::slideLeft, [&] { ++arrivals; });
  EXPECT_GT(deck.GetNode().LocalPosition().x, 600);
  EXPECT_LT(Shown(deck), 0.4f) << "its own move is a fade, so it fades in while it slides";

  // After thirteen steps nothing can be hit, not even the home layer that was already in place.
  // The entry arrives with the fourteenth, one short of MOVE_FRAMES.
  Step(MOVE_FRAMES - 2);
  EXPECT_EQ(HitTest({0, 0}), nullptr);
  Step();
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(deck.GetNode().LocalPosition(), Vec3(0));
  EXPECT_EQ(HitTest({0, 0}), &deck.GetNode());
}

TEST_F(LayerTest, AnEntryCutsAnExitShortWithoutItsCallback) {
  Layer& home = Make("Home");
  layers.EnterImmediately(home);
  layers.Exit(home, {}, [] { FAIL(); });
  Step(3);
  home.Enter();
  // Together with the three steps before, this outlasts the exit, so a late call of its callback
  // would be caught.
  Step(MOVE_FRAMES);
  EXPECT_EQ(Shown(home), 1);
}

TEST_F(LayerTest, ACallbackMayStartTheLayersNextMove) {
  Layer& home = Make("Home");
  layers.Enter(home, {}, [&] { home.Exit(); });
  // Long enough for the entry and for the exit that its callback starts.
  Step(2 * MOVE_FRAMES);
  EXPECT_EQ(Shown(home), 0);
  EXPECT_EQ(layers.TopLayer(), nullptr);
}

TEST_F(LayerTest, OnlyASharedLayerStaysInViewWhileItIsStillStacked) {
  for (const bool isShared : {true, false}) {
    Layer& layer = Make(isShared ? "Shared" : "Plain", {.isShared = isShared});
    layer.Enter();
    layer.Enter();
    // Two entries and one exit leave the layer stacked once, so both kinds count as active
    // although the plain one has faded out.
    layer.Exit();
    Step(MOVE_FRAMES);
    EXPECT_TRUE(layers.IsContainInActives(layer.Name()));
    EXPECT_EQ(Shown(layer), isShared ? 1 : 0);
  }
}

TEST_F(LayerTest, TheBackKeyReachesOnlyTheTopLayer) {
  std::string heard;
  for (const char* name : {"A", "B"}) {
    Make(name).OnBack().Subscribe(world, [&heard, name] { heard += name; });
    layers.EnterImmediately(name);
  }
  // One press more than there are layers: the third finds the stack empty, and ExitTop must cope
  // with that too. A single step lies between presses, so A hears the second while B is still on
  // its way out.
  for (int i = 0; i < 3; ++i) {
    Service<Input>().PressKey(EKey::escape);
    Step();
    layers.ExitTop();
  }
  EXPECT_EQ(heard, "BA");
}

TEST_F(LayerTest, TheBackKeyLeavesAScreenOpenWhileItsFieldIsEdited) {
  int backs = 0;
  Layer& form = Make("Form");
  form.OnBack().Subscribe(world, [&] { ++backs; });
  layers.EnterImmediately(form);
  Node& box = form.GetNode().AddChild("Field");
  auto& field =
      box.Add<TextField>(box.AddChild("Text").Add<Label>(), box.AddChild("Caret"), box.AddChild("Hint"));
  field.BeginEdit();
  // The first press ends the edit and goes no further; the second finds no edit running and
  // reaches the layer.
  for (const int expected : {0, 1}) {
    Service<Input>().PressKey(EKey::escape);
    Step();
    EXPECT_FALSE(field.IsEditing());
    EXPECT_EQ(backs, expected);
  }
}

TEST_F(LayerTest, UnknownAndRepeatedNamesAreErrors) {
  EXPECT_THROW(layers.Enter("Nowhere"), std::out_of_range);
  const Layer& first = Make("Home");
  const ExpectedError error("already a layer named Home");
  // The second layer is reported as an error and does not take over the name, which still leads to
  // the first.
  Make("Home");
  EXPECT_EQ(&layers.Find("Home"), &first);
}

}  // namespace
}  // namespace Chainkeep::Tova
