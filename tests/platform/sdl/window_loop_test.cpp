#include "platform/sdl/window_loop.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/frame_clock.h"

namespace Chainkeep {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The steps of each of `frames` frames that a display begins every `interval`, each a little off its ideal
/// time (by up to 0.2 ms either way, as a browser reports them), starting `origin` after the clock's zero.
std::vector<int> Steps(FramePacer& pacer, Milliseconds interval, int frames, Milliseconds origin = 1234ms) {
  std::vector<int> steps;
  for (int frame = 0; frame < frames; ++frame) {
    const Milliseconds wobble(0.2 * std::sin(frame * 2.4));
    steps.push_back(pacer.StepsFor(
        std::chrono::duration_cast<std::chrono::nanoseconds>(origin + frame * interval + wobble)));
  }
  return steps;
}

TEST(FramePacerTest, SixtyHertzDisplayStepsEveryOtherFrame) {
  FramePacer pacer;
  const std::vector<int> steps = Steps(pacer, Milliseconds(1000.0 / 60), 60 * 600);
  for (size_t frame = 0; frame < steps.size(); ++frame)
    ASSERT_EQ(steps[frame], frame % 2 == 0 ? 1 : 0) << frame;
}

TEST(FramePacerTest, KeepsTheGamesPaceOnAnyDisplay) {
  for (const double hertz : {30.0, 50.0, 59.94, 60.0, 75.0, 90.0, 120.0, 144.0}) {
    FramePacer pacer;
    const int frames = static_cast<int>(hertz * 60);
    const std::vector<int> steps = Steps(pacer, Milliseconds(1000 / hertz), frames);
    EXPECT_NEAR(std::accumulate(steps.begin(), steps.end(), 0), Time::FRAMES_PER_SECOND * 60, 1) << hertz;
    EXPECT_EQ(std::ranges::max(steps), 1)
        << hertz << " Hz: a display at least as fast as the game draws every step";
  }
}

TEST(FramePacerTest, CatchesUpAfterAMissedOrLateFrame) {
  FramePacer pacer;
  const auto at = [&](double milliseconds) {
    return pacer.StepsFor(std::chrono::duration_cast<std::chrono::nanoseconds>(Milliseconds(milliseconds)));
  };
  EXPECT_EQ(at(0), 1);
  EXPECT_EQ(at(16.7), 0);
  // The display missed the frame at 33.3, which was to step: the next one takes that step, and the one after
  // the step after it, on time.
  EXPECT_EQ(at(50.0), 1);
  EXPECT_EQ(at(66.7), 1);
  EXPECT_EQ(at(83.3), 0);
  // The frames from 100 to 183 never came: the one at 200 takes the four steps due by then.
  EXPECT_EQ(at(200.0), 4);
  EXPECT_EQ(at(216.7), 0);
  // A long stall, such as a tab in the background, is not made up for beyond its last quarter second: at most
  // MAX_STEPS a frame, and then every other frame again.
  EXPECT_EQ(at(10'000.0), FramePacer::MAX_STEPS);
  EXPECT_EQ(at(10'016.7), 4);
  EXPECT_EQ(Steps(pacer, Milliseconds(1000.0 / 60), 6, 10'033.3ms), (std::vector{0, 1, 0, 1, 0, 1}));
}

}  // namespace
}  // namespace Chainkeep
