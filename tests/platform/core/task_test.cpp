/*
 * Checks coroutine tasks: when they run, how they are cancelled, how failures travel and in which
 * frame each wait resumes. An outer task awaits an inner one, which waits for an event. Each holds
 * a local object that writes a letter on destruction, so the trace shows how far the tasks came
 * and the order in which they unwound.
 */
#include "platform/core/task.h"

#include "platform/core/timers.h"
#include "platform/tween/node_tweens.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

struct TaskTest : WorldTest {
  /// Writes its letter to the trace when its task unwinds.
  struct Local {
    std::string& trace;
    char letter;
    ~Local() { trace += letter; }
  };

  Task<int> Inner() {
    const Local local{trace, 'i'};
    const int value = co_await events;
    // Disposes of the very task that is running. The await of Just below gives it a point at which
    // to stop, so 0 is neither returned nor written to the trace.
    if (value == 0) running.Dispose();
    if (value < 0) throw std::runtime_error("negative");
    if (value == 0) co_await Just();
    co_return value;
  }

  Task<> Outer() {
    const Local local{trace, 'o'};
    trace += '>';
    const int value = co_await Inner();
    trace += std::to_string(value);
  }

  std::string trace;
  Subject<int> events;
  Subscription running;
  Lifetime owner;
};

TEST_F(TaskTest, StartsAtOnceAndContinuesItsAwaiterInTheSameCall) {
  running = Spawn(owner, Outer());
  EXPECT_EQ(trace, ">");
  events.Emit(7);
  // The inner local goes before the awaiter continues, hence i, then the result 7, then the outer
  // local's o, all within the call to Emit.
  EXPECT_EQ(trace, ">i7o");
  EXPECT_FALSE(running.IsActive());
}

TEST_F(TaskTest, EveryKindOfCancellationUnwindsFromTheInsideOut) {
  const std::function<void()> cancellations[] = {
      [&] { owner.Renew(); },
      [&] { running.Dispose(); },
      [&] { events.Emit(0); },  // From inside the task.
      [&] { events.Complete(); },
  };
  for (const auto& cancel : cancellations) {
    trace.clear();
    running = Spawn(owner, Outer());
    cancel();
    // A task that was still waiting would take this value and add a 1 to the trace.
    events.Emit(1);
    EXPECT_EQ(trace, ">io");
  }
}

TEST_F(TaskTest, DroppingATaskCancelsIt) {
  Task<> kept = Outer();
  EXPECT_TRUE(kept.IsRunning());
  // Nobody spawned this task, so the variable alone owns it, and overwriting it unwinds both
  // coroutines.
  kept = {};
  EXPECT_EQ(trace, ">io");
}

TEST_F(TaskTest, AFailureReachesTheAwaiterAndIsLoggedOnce) {
  const ExpectedError error("Screen: negative");
  Spawn(root.AddChild("Screen"), Outer());
  // The exception leaves the inner task, passes through the outer one before it can write a
  // number, and is logged under the path of the owning node.
  events.Emit(-1);
  EXPECT_EQ(trace, ">io");
  EXPECT_EQ(error.Count(), 1);
}

TEST_F(TaskTest, AMemberTaskEndsWithItsObjectAndTakesItsAwaiterAlong) {
  struct Dialog : Component {
    Task<> Show() { co_await Delay(1); }
  };
  Node& node = root.AddChild("Dialog");
  running = Spawn(owner, [&]() -> Task<> {
    co_await node.Add<Dialog>().Show();
    trace += "shown";
  });
  node.Destroy();
  // Runs past the dialog's one-second delay, to show that the awaiting lambda does not resume
  // after the node is gone.
  world.Run(2);
  EXPECT_FALSE(running.IsActive());
  EXPECT_EQ(trace, "");
}

TEST_F(TaskTest, ARoutineStopsWhenItsHostIsDeactivated) {
  Node& parent = root.AddChild("Parent");
  parent.AddChild("Host").Add<Component>().StartRoutine(Outer());
  parent.SetActive(false);
  // Reactivation does not revive the routine: the event that follows finds no one waiting.
  parent.SetActive(true);
  events.Emit(1);
  EXPECT_EQ(trace, ">io");
}

TEST_F(TaskTest, WaitsTakeTheirFrames) {
  std::vector<int64_t> frames;
  Spawn(owner, [&]() -> Task<> {
    co_await NextFrame();
    frames.push_back(Time::Frame());
    co_await Delay(0.1f);
    frames.push_back(Time::Frame());
    co_await TweenScale(root, 2, 0.2f);
    frames.push_back(Time::Frame());
    Time::SetScale(0);
    co_await DelayReal(1);
    frames.push_back(Time::Frame());
    co_await WaitUntil([] { return Time::Frame() >= 50; });
    frames.push_back(co_await FromCallback<int>([](auto answer) { answer(Time::Frame()); }));
  });
  Step(60);
  // At 30 frames a second the waits of 0.1 s and 0.2 s take 3 and 6 frames, giving 4 and 10. The
  // real-time second takes 30 more although scaled time stands still. The callback answers within
  // its own call, so the last entry is still frame 50.
  EXPECT_THAT(frames, testing::ElementsAre(1, 4, 10, 40, 50));
}

}  // namespace
}  // namespace Chainkeep
