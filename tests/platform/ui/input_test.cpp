/*
 * Drives the input service with presses, moves and releases, and checks which nodes hear of them
 * and in what order. Small components write each event they receive into one list, which Touch
 * hands over and empties. The tests build boxes on a canvas whose centre is the origin, so
 * positions can be read as distances from the middle. Later ones do the same with buttons, scroll
 * views and snapping lists.
 */
#include "platform/ui/input.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/hole_mask.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/snap_list.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

class Recorder : public Component {
 public:
  explicit Recorder(Events& events) : events(events) {}

 protected:
  void Note(std::string_view what) { events.push_back(fmt::format("{} {}", GetNode().Name(), what)); }

 private:
  Events& events;
};

struct Tappable : Recorder, IPressHandler, IClickHandler, ILongPressHandler {
  using Recorder::Recorder;
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnLongPress(const PointerEvent&) override { Note("long"); }
};

/// Lets touches through while it is carried, as a card does.
struct Carried : Recorder, IDragHandler {
  using Recorder::Recorder;
  void OnBeginDrag(const PointerEvent&) override {
    Note("begin");
    // The card lies under the finger all the time, so without this the hit test would find it and
    // not the slot beneath.
    GetNode().Add<CanvasGroup>().SetBlocksRaycasts(false);
  }
  void OnDrag(const PointerEvent& event) override { GetNode().SetAnchoredPosition(event.position); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

struct Slot : Recorder, IHoverHandler, IDropHandler {
  using Recorder::Recorder;
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnDrop(const PointerEvent& event) override { Note("takes " + event.dragged->Name()); }
};

class InputTest : public WorldTest {
 protected:
  Node& AddCanvas(std::string name, int order) {
    return root.AddChild(std::move(name)).Add<Canvas>(order).GetNode();
  }

  static Node& AddBox(Node& parent, std::string name, Vec2 position = {}, Vec2 size = Vec2(100)) {
    // A box reaches half its size to each side of its position, so the default one at the origin
    // covers -50 to 50.
    Node& box = parent.AddChild(std::move(name)).SetSize(size).SetAnchoredPosition(position);
    box.Add<Image>().SetTouchable(true);
    return box;
  }

  /// Presses the first point, moves through the others one a frame, and releases.
  Events Touch(const std::vector<Vec2>& points) {
    // While an earlier press is still held, this one is ignored, but the moves and the release
    // below act on the earlier one. Some tests rely on that.
    input.Press(points.front());
    for (const Vec2 point : points) {
      input.Move(point);
      Step();
    }
    input.Release(points.back());
    Step();
    // Also returns events noted before the call, such as those of a separate Press, and leaves the
    // list empty for the next touch.
    return std::exchange(events, {});
  }

  Input& input = Service<Input>();
  Node& canvas = AddCanvas("Canvas", 0);
  Events events;
};

TEST_F(InputTest, APressIsCapturedAndClicksOnlyWhereItBegan) {
  Node& button = AddBox(canvas, "button");
  button.Add<Tappable>(events);
  // The icon covers 30 to 130, so a press at 110 misses the button itself and must rise from the
  // icon to its parent.
  AddBox(button, "icon", {80, 0});
  AddBox(canvas, "other", {-200, 0}).Add<Tappable>(events);

  EXPECT_THAT(Touch({{110, 0}}), ElementsAre("button down", "button up", "button click"));
  EXPECT_THAT(Touch({{0, 0}, {-200, 0}}), ElementsAre("button down", "button up"));
  // Leaving the button does not spoil the click, as long as the release is back on it.
  EXPECT_THAT(Touch({{0, 0}, {-200, 0}, {0, 0}}), ElementsAre("button down", "button up", "button click"));

  input.Press({0, 0});
  EXPECT_THAT(Touch({{-200, 0}}), ElementsAre("button down", "button up")) << "a second finger is ignored";
}

TEST_F(InputTest, ALongPressComesOnceReplacesTheClickAndNeedsAStillFinger) {
  AddBox(canvas, "card").Add<Tappable>(events);
  // One point is one frame, and 40 frames at rest outlast the wait for a long press.
  std::vector<Vec2> points(40, Vec2(0));
  EXPECT_THAT(Touch(points), ElementsAre("card down", "card long", "card up"));
  // A single jump of 30 calls the long press off for good, even though the finger comes back and
  // stays. The release then counts as a click again.
  points[2] = {30, 0};
  EXPECT_THAT(Touch(points), ElementsAre("card down", "card up", "card click"));
}

TEST_F(InputTest, ADropComesBeforeTheEndOfItsDrag) {
  AddBox(canvas, "missed", {200, 0}).Add<Slot>(events);
  AddBox(canvas, "slot", {200, 200}).Add<Slot>(events);
  AddBox(canvas, "card").Add<Carried>(events);

  // A move of 5 is too short to begin a drag, so the card stays where it is for the next touch.
  EXPECT_THAT(Touch({{0, 0}, {5, 0}}), IsEmpty());
  EXPECT_THAT(
      Touch({{0, 0}, {60, 0}, {200, 0}, {200, 200}}),
      ElementsAre("card begin", "missed enter", "missed exit", "slot enter", "slot takes card", "card end"));
}

TEST_F(InputTest, ATargetMayBeDestroyedInMidTouch) {
  Node& card = AddBox(canvas, "card");
  card.Add<Tappable>(events);
  card.Add<Carried>(events);
  input.Press({0, 0});
  input.Move({40, 0});
  card.Destroy();
  Step();
  // The first two events come from before the card was destroyed. Neither an up nor an end may
  // reach it afterwards, and the new touch finds nothing there.
  EXPECT_THAT(Touch({{50, 0}}), ElementsAre("card down", "card begin"));
  EXPECT_FALSE(input.IsPressed());
}

TEST_F(InputTest, AGroupSwallowsTouchesOrLetsThemThrough) {
  AddBox(canvas, "back").Add<Tappable>(events);
  auto& group = canvas.AddChild("group").Add<CanvasGroup>();
  AddBox(group.GetNode(), "front").Add<Tappable>(events);

  // Transparency alone does not let touches through.
  group.SetAlpha(0);
  EXPECT_THAT(Touch({{0, 0}}), testing::Contains("front click"));
  // The front box no longer answers but still shields the one behind it, so nobody hears the
  // touch.
  group.SetInteractable(false);
  EXPECT_THAT(Touch({{0, 0}}), IsEmpty());
  group.SetBlocksRaycasts(false);
  EXPECT_THAT(Touch({{0, 0}}), testing::Contains("back click"));
}

TEST_F(InputTest, TheHitTestFollowsWhatIsDrawn) {
  const std::vector<std::pair<const char*, void (*)(Node&)>> waysOut{
      {"inactive", [](Node& holder) { holder.SetActive(false); }},
      {"scale 0", [](Node& holder) { holder.SetLocalScale(0); }},
      {"edge on", [](Node& holder) { holder.SetLocalAngles({0, 90, 0}); }},
      {"undrawn", [](Node& holder) { holder.Add<Canvas>().SetDrawn(false); }},
      {"sorted behind", [](Node& holder) { holder.Add<Canvas>(-1); }},
      {"clipped", [](Node& holder) { holder.SetSize({10, 10}).Add<Clip>(); }},
      {"earlier sibling", [](Node& holder) { holder.SetAsFirstSibling(); }},
      {"untouchable", [](Node& holder) { holder.GetInChildren<Image>()->SetTouchable(false); }},
      {"own order under an undrawn canvas", [](Node& holder) {
         // Order 5 would put the front box above "back", but an undrawn canvas higher up must take
         // it out all the same.
         holder.Add<Canvas>().SetDrawn(false);
         holder.Child(0).Add<Canvas>(5);
       }}};
  for (const auto& [name, takeOut] : waysOut) {
    SCOPED_TRACE(name);
    // The nodes of earlier rounds stay in the canvas. The new "back" comes after them and covers
    // them, so they cannot be hit in its place.
    Node& back = AddBox(canvas, "back");
    Node& holder = canvas.AddChild("holder");
    Node& front = AddBox(holder, "front");
    // The point lies inside the boxes, which reach to 50, but outside the 10 wide holder that
    // clips in one of the cases.
    EXPECT_EQ(HitTest({20, 20}), &front);
    takeOut(holder);
    EXPECT_EQ(HitTest({20, 20}), &back);
  }
}

TEST_F(InputTest, AHoleLetsPressesThroughAndMovingItKeepsADrag) {
  AddBox(canvas, "card").Add<Carried>(events);
  Node& overlay = AddCanvas("overlay", 1);
  overlay.Add<Tappable>(events);
  Node& hole = overlay.AddChild("hole").SetSize({40, 40});
  overlay.Add<HoleMask>(BLACK).AddHole(hole);

  EXPECT_THAT(Touch({{30, 0}}), testing::Contains("overlay click"));
  input.Press({0, 0});
  Step();
  // The card was pressed through the hole and keeps the press, although the overlay now covers
  // that spot. The touch below only moves and releases it.
  hole.SetAnchoredPosition({0, 300});
  EXPECT_THAT(Touch({{100, 0}}), ElementsAre("card begin", "card end"));
  // An inactive hole no longer opens the mask, so its place belongs to the overlay again.
  hole.SetActive(false);
  EXPECT_EQ(HitTest({0, 300}), &overlay);
}

TEST_F(InputTest, AButtonReturnsToNormalOnReleaseAndIsMuteWhileDisabled) {
  using enum ESelectionState;
  auto& button = AddBox(canvas, "button").Add<Button>();
  std::vector<ESelectionState> states;
  int clicks = 0;
  button.StateChanged().Subscribe(world, [&](ESelectionState state) { states.push_back(state); });
  button.Clicked().Subscribe(world, [&] { ++clicks; });

  Touch({{0, 0}});
  button.SetInteractable(false);
  Touch({{0, 0}});
  // After the release the button goes to normal and not back to highlighted. The touch on the
  // disabled button adds neither a state nor a click.
  EXPECT_THAT(states, ElementsAre(highlighted, pressed, normal, disabled));
  EXPECT_EQ(clicks, 1);
}

class ScrollTest : public InputTest {
 protected:
  // The frame shows 400 of 1400 units, so the offset runs from 0 to 1000.
  Node& frame = canvas.AddChild("list").SetSize({400, 400});
  Node& content = frame.AddChild("content").SetSize({400, 1400});
  ScrollView& list = frame.Add<ScrollView>(content);
};

TEST_F(ScrollTest, ADragTakesThePressFromARowAndCoastsToRest) {
  AddBox(content, "row", {}, {400, 1400}).Add<Tappable>(events);
  // The row gets its up when the list takes the press over, and no click follows.
  EXPECT_THAT(Touch({{0, 0}, {0, 30}, {0, 60}, {0, 90}}), ElementsAre("row down", "row up"));
  world.Run(3);
  const float rest = list.Offset();
  // The finger moved only 90, so the rest of the way is coasting after the release.
  EXPECT_GT(rest, 200);
  Step(10);
  EXPECT_EQ(list.Offset(), rest);

  Touch({{0, 0}, {0, 30}, {0, 60}});
  const float caught = list.Offset();
  Touch({{0, 0}});
  EXPECT_EQ(list.Offset(), caught) << "a press stops it";
}

TEST_F(ScrollTest, ItKeepsWithinItsContent) {
  Touch({{0, 0}, {0, -150}});
  // Pulling down at the top drags the content past its edge, and the second of running time brings
  // it back.
  EXPECT_LT(list.Offset(), 0);
  world.Run(1);
  EXPECT_EQ(list.NormalizedPosition(), 1);

  list.SetNormalizedPosition(0.25f);
  // The normalized position is 1 at the top, so 0.25 means (1 - 0.25) * 1000 = 750.
  EXPECT_EQ(list.Offset(), 750);
  input.Wheel(-20);
  Step();
  EXPECT_EQ(list.Offset(), 1000);
  content.SetSize({400, 500});
  // The range has shrunk to 500 - 400 = 100, and the offset must respect that without a frame in
  // between.
  EXPECT_EQ(list.Offset(), 100);
}

TEST_F(ScrollTest, ACarouselInsideTakesSidewaysDragsAndSnaps) {
  auto& carousel =
      content.AddChild("carousel").SetSize({400, 1400}).Add<SnapList>(EDirection::horizontal, 300);
  for (int i = 0; i < 3; ++i) carousel.GetNode().AddChild("cell");

  Touch({{0, 0}, {-60, 10}});
  world.Run(1);
  // A short flick of 60 is enough to reach the next cell, although it is far less than half of the
  // 300 between cells.
  EXPECT_EQ(carousel.SelectedIndex(), 1);
  EXPECT_EQ(carousel.GetNode().Child(1).AnchoredPosition(), Vec2(0));
  EXPECT_EQ(list.Offset(), 0);

  // A drag far beyond the last cell must still stop at index 2.
  Touch({{190, 0}, {-3000, 0}});
  // This one goes mostly upwards, so the outer list takes it and the carousel keeps its selection.
  Touch({{0, 0}, {10, 60}});
  EXPECT_EQ(carousel.SelectedIndex(), 2);
  EXPECT_GT(list.Offset(), 0);

  carousel.JumpTo(0);
  carousel.GetNode().Child(2).SetAsFirstSibling();
  EXPECT_EQ(carousel.GetNode().Child(0).AnchoredPosition(), Vec2(0))
      << "reordered cells take their new places";
}

}  // namespace
}  // namespace Chainkeep
