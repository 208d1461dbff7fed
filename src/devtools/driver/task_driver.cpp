/*
 * Lets a script that runs as a game task look at the screen, wait and tap. Each wait counts frames
 * and yields to the game between looks, so the game's own loop moves the world on. Tap builds on
 * Await, which builds on AwaitUntil, and a wait that runs out throws an error describing the
 * screen at that moment.
 */
#include "devtools/driver/task_driver.h"

#include "devtools/driver/screen_query.h"
#include "platform/core/timers.h"
#include "platform/ui/input.h"

namespace Chainkeep {
namespace {

// Rounds to the nearest frame, so a wait shorter than half a frame takes none.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * Time::FRAMES_PER_SECOND)); }

[[noreturn]] void Fail(std::string_view reason) {
  throw DriverError(fmt::format("{}\nOn screen:\n{}", reason, ScreenQuery::DescribeScreen()));
}

/// For its looks alone, which step nothing.
const Driver LOOKING([] {});

}  // namespace

bool TaskDriver::IsVisible(std::string_view path) { return LOOKING.IsVisible(path); }

bool TaskDriver::CanTap(std::string_view path) { return LOOKING.CanTap(path); }

Task<> TaskDriver::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) co_await NextFrame();
}

// The parameters are taken by value because the coroutine outlives the call that started it. The
// condition is tested before the frame count, so even a limit of 0 gets one look.
Task<> TaskDriver::AwaitUntil(std::function<bool()> condition, std::string what, float limit) {
  for (int framesLeft = FramesIn(limit); !condition(); --framesLeft) {
    if (framesLeft <= 0) Fail(fmt::format("waited {} s in vain for {}", limit, what));
    co_await NextFrame();
  }
}

Task<> TaskDriver::Await(std::string path, float limit) {
  co_await AwaitUntil([path] { return ScreenQuery::FindVisible(path).size() == 1; }, path, limit);
}

// Up to PATIENCE passes until exactly one object matches, then as much again until it rests. The
// handle is checked every frame, since the node may be destroyed in between.
Task<> TaskDriver::Tap(std::string path) {
  co_await Await(path, Driver::PATIENCE);
  const Handle<Node> node(*ScreenQuery::FindVisible(path).front());
  std::optional<Vec2> point, before;
  for (int framesLeft = FramesIn(Driver::PATIENCE);; --framesLeft) {
    if (!node) Fail(path + " was destroyed before it could be touched");
    // Keeps the previous frame's point beside the new one, as rest shows only by comparing two
    // frames.
    before = std::exchange(point, ScreenQuery::FindTouchPoint(*node));
    if (Driver::IsAtRest(before, point)) break;
    if (framesLeft <= 0) Fail(path + " takes no touches, or does not come to rest");
    co_await NextFrame();
  }
  Input& input = Service<Input>();
  // Press and release fall in different frames, so the game runs one frame with the finger down.
  // The last wait lets it respond before the caller goes on.
  input.Press(*point);
  co_await NextFrame();
  input.Release(input.Position());
  input.Leave();
  co_await NextFrame();
}

}  // namespace Chainkeep
