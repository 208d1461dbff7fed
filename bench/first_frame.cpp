#include <cstdlib>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/game.h"
#include "child_process.h"
#include "platform/core/node.h"
#include "platform/sdl/display.h"
#include "platform/ui/canvas.h"

namespace Chainkeep {
namespace {

constexpr Pixels WINDOW_SIZE{540, 960};

/// Without an X server both jobs draw off screen, which costs the same on both sides of the ratio.
void ChooseVideo() {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

std::filesystem::path ContentDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

/// The least that a game can show: a window with one cleared frame.
const ChildJob EMPTY_WINDOW("EmptyWindow", [] {
  ChooseVideo();
  World world(ContentDir());
  Display display("Chainkeep", WINDOW_SIZE);
  display.Present();
  fmt::print("{:.1f}\n", ResidentMiB());
  return EXIT_SUCCESS;
});

/// A new player's first launch, on an empty data folder, up to the frame that shows the studio's logo.
const ChildJob FIRST_LOGO("FirstLogo", [] {
  ChooseVideo();
  std::string folder = std::filesystem::temp_directory_path() / "chainkeep-launch-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
  int frames = 0;
  {
    Game game({.dataDir = folder, .size = WINDOW_SIZE});
    const auto logoShown = [] {
      const Node* logo = World::Current().Root().Find("Studio");
      return logo && ShownAlpha(*logo) > 0;
    };
    // The window loop draws the frame of each step that finds it on time, as the first ones are.
    do {
      game.Step();
      ++frames;
    } while (!logoShown());
    fmt::print("{} frames\n", frames);
    std::fflush(stdout);
  }
  std::filesystem::remove_all(folder);
  return EXIT_SUCCESS;
});

/// From the start of the process to its first frame with the logo, beside the same for an empty window.
void FirstFrame(benchmark::State& state) {
  std::vector<double> logo, empty;
  for ([[maybe_unused]] auto launch : state) {
    empty.push_back(RunChildJob("EmptyWindow").firstLine.count());
    const double seconds = RunChildJob("FirstLogo").firstLine.count();
    logo.push_back(seconds);
    state.SetIterationTime(seconds);
  }
  const auto median = [](std::vector<double>& times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
  };
  state.counters["logo_s"] = median(logo);
  state.counters["empty_window_s"] = median(empty);
  state.counters["ratio"] = median(logo) / median(empty);
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();

}  // namespace
}  // namespace Chainkeep
