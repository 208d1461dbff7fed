/*
 * Turns looking, waiting and acting on the interface into frames of the world and events of Input.
 * An action on a node first steps until its target is found, then sends its event and steps once
 * more so that a frame delivers it. The longer gestures are put together from Press, MoveTo,
 * waiting and Release. Limits count frames and not real time, so a slow machine does not make a
 * wait run out sooner. Failures go through Fail, which adds the tree of the screen to the reason.
 */
#include "devtools/driver/driver.h"

#include "devtools/driver/screen_query.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/scroll_view.h"

namespace Chainkeep {
namespace {

// Rounds, because a product that falls just short of a whole number would lose a frame if cut off.
// At 60 frames a second, 1.1 s makes 66.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * Time::FRAMES_PER_SECOND)); }

// Goes on up to the root, so that with nested scroll views the inner one reveals the node first
// and the outer ones follow.
void ScrollIntoView(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (auto* scroll = above->Get<ScrollView>()) scroll->Reveal(node);
  }
}

}  // namespace

// The default looks up the current world at each step, so the driver follows when another world
// takes its place.
Driver::Driver(std::function<void()> step) : step(step ? std::move(step) : [] { World::Current().Step(); }) {}

bool Driver::IsVisible(std::string_view path) const { return !ScreenQuery::FindVisible(path).empty(); }

// One reachable match is enough here, while Find insists on a single visible one. A node with no
// control at or above it counts as enabled.
bool Driver::CanTap(std::string_view path) const {
  return std::ranges::any_of(ScreenQuery::FindVisible(path), [](const Node* node) {
    const auto* control = node->GetInParents<Control>();
    return (!control || control->IsInteractable()) && ScreenQuery::FindTouchPoint(*node);
  });
}

Node& Driver::Find(std::string_view path) const {
  const std::vector<Node*> matches = ScreenQuery::FindVisible(path);
  if (matches.empty()) Fail(fmt::format("{} is not visible", path));
  if (matches.size() > 1) {
    Fail(fmt::format("{} is ambiguous: it fits {} and {}", path, matches[0]->Path(), matches[1]->Path()));
  }
  return *matches.front();
}

std::string Driver::TextOf(std::string_view path) const { return ScreenQuery::TextOf(Find(path)); }

std::string Driver::Tree() const { return ScreenQuery::DescribeScreen(); }

void Driver::Step(int frames) {
  while (frames-- > 0) step();
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Driver::StepUntil(const std::function<bool()>& condition, float limit) {
  // The condition is tested before the first step and again after the last. A limit of 3 frames
  // gives up to 3 steps and 4 tests, and a limit of 0 still tests once.
  for (int framesLeft = FramesIn(limit); !condition(); Step()) {
    if (framesLeft-- <= 0) return false;
  }
  return true;
}

void Driver::AwaitUntil(const std::function<bool()>& condition, std::string_view what, float limit) {
  if (!StepUntil(condition, limit)) Fail(fmt::format("waited {} s in vain for {}", limit, what));
}

Node& Driver::Await(std::string_view path, float limit) {
  // The result is ignored on purpose: after a timeout, Find throws the error that tells a missing
  // node from an ambiguous path.
  StepUntil([&] { return ScreenQuery::FindVisible(path).size() == 1; }, limit);
  return Find(path);
}

void Driver::AwaitGone(std::string_view path, float limit) {
  AwaitUntil([&] { return !IsVisible(path); }, fmt::format("{} to go", path), limit);
}

void Driver::Expect(std::string_view path, std::string_view text, float limit) {
  const auto reads = [&] {
    const std::vector<Node*> matches = ScreenQuery::FindVisible(path);
    return matches.size() == 1 && ScreenQuery::TextOf(*matches.front()) == text;
  };
  // TextOf goes through Find, so if the node is missing or ambiguous by now, that error is thrown
  // in place of this one.
  if (!StepUntil(reads, limit)) Fail(fmt::format("{} reads {:?}, not {:?}", path, TextOf(path), text));
}

Node& Driver::Resolve(const Target& target, float limit) {
  const auto* path = std::get_if<std::string>(&target);
  // Only a path is waited for. Callers must deal with a point beforehand, as std::get throws on
  // one.
  return path ? Await(*path, limit) : *std::get<Handle<Node>>(target);
}

Vec2 Driver::AwaitTouchPoint(const Target& target) {
  if (const auto* point = std::get_if<Vec2>(&target)) return *point;

  // Frames pass below, and the node may be destroyed in one of them. The handle lets that be
  // noticed, and the copied path still names the node in the error.
  const Handle<Node> node = Resolve(target, PATIENCE);
  const std::string path = node->Path();
  std::optional<Vec2> point;
  const auto atRest = [&] {
    if (!node) Fail(path + " was destroyed before it could be touched");
    ScrollIntoView(*node);
    // Stores the new point and yields the one before. The first test has nothing before it, so at
    // least one frame passes. A move of 3 units since the last frame then counts as rest, one of 5
    // does not.
    const auto before = std::exchange(point, ScreenQuery::FindTouchPoint(*node));
    return IsAtRest(before, point);
  };
  StepUntil(atRest, PATIENCE);
  // Reached after a timeout too: a node that never came to rest is touched at its latest point.
  if (point) return *point;

  const Node* cover = HitTest(node->WorldRect().Center());
  if (cover && AcceptsInput(*cover)) Fail(fmt::format("{} is covered by {}", path, cover->Path()));
  Fail(path + " takes no touches");
}

void Driver::Press(const Target& target) {
  Service<Input>().Press(AwaitTouchPoint(target));
  Step();
}

void Driver::MoveTo(const Target& target, int frames) {
  const auto* point = std::get_if<Vec2>(&target);
  // Takes the centre of a node without asking whether a touch would reach it there, unlike Press.
  const Vec2 to = point ? *point : Resolve(target, PATIENCE).WorldRect().Center();
  const Vec2 from = Service<Input>().Position();
  for (int frame = 1; frame <= frames; ++frame) {
    // Counting from 1 makes the last frame land exactly on the target: with 6 frames the steps run
    // from 1/6 to 6/6.
    Service<Input>().Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
}

void Driver::Release() {
  Input& input = Service<Input>();
  input.Release(input.Position());
  input.Leave();
  Step();
}

void Driver::Tap(const Target& target) {
  Press(target);
  Release();
}

void Driver::DoubleTap(const Target& target, int framesBetween) {
  Press(target);
  // Read before Release, which also makes the pointer leave.
  const Vec2 point = Service<Input>().Position();
  Release();
  Step(framesBetween);
  Tap(point);
}

void Driver::LongPress(const Target& target, float seconds) {
  Press(target);
  Wait(seconds);
  Release();
}

void Driver::Drag(const Target& from, const Target& to, int frames) {
  constexpr int FRAMES_TO_REST = 5;
  Press(from);
  MoveTo(to, frames);
  Step(FRAMES_TO_REST);
  Release();
}

void Driver::PressKey(EKey key) {
  Service<Input>().PressKey(key);
  Step();
}

void Driver::Type(std::string text) {
  if (!Service<Input>().textFocus) Fail("no text field is being edited");
  Service<Input>().Type(std::move(text));
  Step();
}

void Driver::Fail(std::string_view reason) const {
  throw DriverError(fmt::format("{}\nOn screen:\n{}", reason, Tree()));
}

}  // namespace Chainkeep
