/*
 * Pins down the node tree's contract: the order of component hooks, deferred destruction,
 * reparenting, anchored rectangles, searches and scene loading. A tracing component appends a word
 * to the fixture's string in each hook, so one string comparison checks both which hooks ran and
 * in what order. Setting a node active or adding a component runs some hooks at once, while others
 * wait for a step of the world.
 */
#include "platform/core/node.h"

#include "platform/core/scenes.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

class Tracer : public Component {
 public:
  explicit Tracer(std::string& trace) : trace(trace) {}

 private:
  void Awake() override { trace += "awake "; }
  void Start() override { trace += "start "; }
  void OnEnable() override { trace += "enable "; }
  void OnDisable() override { trace += "disable "; }
  void Update() override { trace += "update "; }
  void LateUpdate() override { trace += "late "; }
  void OnDestroy() override { trace += "destroy "; }
  void OnRectChanged() override { trace += "rect "; }

  std::string& trace;
};

struct NodeTest : WorldTest {
  // Hands over the trace and leaves it empty, so the next check sees just the hooks that ran
  // since.
  std::string TakeTrace() { return std::exchange(trace, {}); }
  std::string trace;
};

MATCHER_P(IsNear, expected, "") { return glm::length(arg - expected) < 1e-3f; }

TEST_F(NodeTest, HooksFollowTheEffectiveActiveState) {
  // The last argument leaves the parent inactive, so the child's tracer is built without waking,
  // although the child itself was not switched off.
  Node& parent =
      root.Instantiate("Parent", [&](Node& node) { node.AddChild("Child").Add<Tracer>(trace); }, false);
  Step();
  EXPECT_EQ(TakeTrace(), "");
  parent.SetActive(true);
  EXPECT_EQ(TakeTrace(), "awake enable ");
  Step();
  EXPECT_EQ(TakeTrace(), "start update late ");
  parent.SetActive(false);
  Step();
  parent.SetActive(true);
  Step();
  // The step taken while inactive adds nothing, and awake and start do not come a second time on
  // reactivation.
  EXPECT_EQ(TakeTrace(), "disable enable update late ");
}

TEST_F(NodeTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  Node& parent = root.AddChild("Parent");
  const Handle<Tracer> tracer = parent.AddChild("Child").Add<Tracer>(trace);
  parent.Destroy();
  // Destroying the child as well, after its parent, must not run its hooks twice: the trace below
  // holds one disable and one destroy.
  tracer->GetNode().Destroy();
  // The handle still holds here because both calls merely mark the nodes. The step runs the
  // frame's start and updates before it removes them.
  EXPECT_TRUE(tracer);
  Step();
  EXPECT_EQ(trace, "awake enable start update late disable destroy ");
  EXPECT_FALSE(tracer);
  EXPECT_THROW(tracer->GetNode(), std::logic_error);
  EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(NodeTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  // The expected path begins below the root, and the good component, added later, must still get
  // its whole frame.
  const ExpectedError error("Screen/Bad: boom");
  root.AddChild("Screen").AddChild("Bad").Add<Thrower>();
  root.AddChild("Good").Add<Tracer>(trace);
  Step();
  EXPECT_EQ(trace, "awake enable start update late ");
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPlacement) {
  Node& from =
      root.AddChild("From").SetLocalPosition({10, 0, 0}).SetLocalAngles({20, 40, 90}).SetLocalScale(2);
  Node& to =
      root.AddChild("To").SetLocalAngles({-35, 10, 5}).SetLocalScale(4).SetSize({50, 50}).SetPivot({0, 0});
  Node& node = from.AddChild("Node").SetLocalPosition({1, 2, 3});
  // Taken before the move, under a rotated and uniformly scaled parent, as the reference that the
  // node must still match under a parent with another rotation, scale, size and pivot.
  const Vec3 probe = node.ToWorld({1, 1, 1});
  node.SetParent(to);
  EXPECT_THAT(node.ToWorld({1, 1, 1}), IsNear(probe));
  EXPECT_THAT(Vec3(node.WorldMatrix() * Vec4(1)), IsNear(probe));
  EXPECT_THAT(node.ToLocal(probe), IsNear(Vec3(1)));
  // The target is the node's parent by now, so this call would close a loop in the tree and is
  // refused.
  EXPECT_THROW(to.SetParent(node), std::logic_error);
}

TEST_F(NodeTest, RectanglesFollowTheirAnchors) {
  Node& panel = root.AddChild("Panel").SetSize({200, 100});
  Node& bar = panel.AddChild("Bar").SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-20, 30});
  bar.Add<Tracer>(trace);
  // Drops the words written when the tracer was added, so that the final check sees the resize
  // alone.
  TakeTrace();
  panel.SetSize({400, 300});
  // The panel now reaches from -200 to 200 across and up to 150. Anchored along its top edge, the
  // bar is 400 - 20 = 380 wide and 30 high, and its pivot at the top centre puts its lower left
  // corner at (-190, 120).
  EXPECT_EQ(bar.WorldRect(), (Rect{{-190, 120}, {380, 30}}));
  EXPECT_EQ(trace, "rect ");
}

TEST_F(NodeTest, SearchesGoInHierarchyOrderAndIncludeInactiveNodes) {
  Node& first = root.AddChild("A");
  first.SetActive(false);
  Tracer& deep = first.AddChild("B").Add<Tracer>(trace);
  Tracer& shallow = root.AddChild("B").Add<Tracer>(trace);
  // The deeper tracer comes first, as its branch stands before the other node, and the inactive
  // parent does not hide it.
  EXPECT_THAT(root.GetAllInChildren<Tracer>(), testing::ElementsAre(&deep, &shallow));
  first.SetAsLastSibling();
  EXPECT_EQ(root.Find("B"), &shallow.GetNode());
}

TEST_F(NodeTest, ASceneLoadsOnceAndCanBeLoadedAgainAfterUnloading) {
  Scenes& scenes = Service<Scenes>();
  scenes.Register("Field", [&](Node& node) { node.Add<Tracer>(trace); });
  Spawn(world, [&]() -> Task<> {
    co_await scenes.LoadAsync("Field");
    // The scene is already loaded at this point, so this adds no second awake to the trace. The
    // load after the unloading builds a new tracer.
    scenes.Load("Field");
    co_await scenes.UnloadAsync("Field");
    scenes.Load("Field");
  });
  Step(2);
  EXPECT_EQ(trace, "awake enable disable destroy awake enable ");
  EXPECT_THROW(scenes.Load("Nowhere"), std::out_of_range);
}

}  // namespace
}  // namespace Chainkeep
