#include <chrono>

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "battle/screen/battle_scene_manager.h"
#include "data/boot/system_manager.h"
#include "data/save/save_data.h"
#include "devtools/measured_runs/measured_runs.h"
#include "platform/graphics/drawable.h"
#include "platform/sdl/display.h"

namespace Chainkeep {
namespace {

/// The whole game with every screen loaded, in a battle that plays itself over and over.
struct AutoPlayedGame {
  explicit AutoPlayedGame(const std::string& enemyName) {
    while (!SystemManager::Instance().IsBooted()) game.Step();
    SaveData::Data().AutoBattle() = 1;
    PlaySampleBattle(enemyName);
  }

  /// Start-up's lines, among them the error for a save that does not exist yet.
  Log::Capture quiet{[](ELogLevel level, std::string_view line) {
    return level == ELogLevel::info || line.starts_with("Load failed");
  }};
  Game game{{.headless = true, .prepareRecord = SkipTutorials}};
};

/// Forty fighters with auras who never fall, as the page's Brawl has them, a second after the last is out.
void StartBrawl(World& world) {
  Battle& battle = BattleSceneManager::Instance().GetBattle();
  while (!battle.IsRunning()) world.Step();
  SummonBrawl(battle);
  while (!IsBrawlOnTheField(battle)) world.Step();
  world.Run(1);
}

/// The median and the 99th percentile of the time that `frame` takes, in milliseconds. It runs for as long as
/// `again` says.
std::pair<double, double> MedianAnd99th(auto again, auto frame) {
  std::vector<double> times;
  while (again()) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  return {times[times.size() / 2], times[times.size() * 99 / 100]};
}

/// How many screens of pixels the list's triangles cover, each as often as it is drawn over: what a software
/// rasteriser shades. The renderer skips what an opaque batch over the whole canvas hides.
double ScreensCovered(const DrawList& list) {
  const auto& batches = list.Batches();
  const auto covering = std::ranges::find_if(batches | std::views::reverse, &DrawList::Batch::coversCanvas);
  const auto from = covering.base() == batches.begin() ? batches.begin() : std::prev(covering.base());
  double area = 0;
  for (const DrawList::Batch& batch : std::ranges::subrange(from, batches.end())) {
    for (int corner = batch.first; corner < batch.first + batch.count; corner += 3) {
      const Vec2 a = list.Vertices()[corner].position, b = list.Vertices()[corner + 1].position,
                 c = list.Vertices()[corner + 2].position;
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
  }
  const Vec2 canvas = list.CanvasRect().size;
  return area / (canvas.x * canvas.y);
}

void HeadlessFrame(benchmark::State& state) {
  AutoPlayedGame played("SampleFair");
  for ([[maybe_unused]] auto frame : state) played.game.Step();
  state.counters["frames/s"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(HeadlessFrame)->Unit(benchmark::kMicrosecond)->Iterations(30000);

/// `p99_ms` includes reading the picture back. The `own_` times are the step and the draw list alone. A busy
/// machine shows in the 99th percentiles first; the medians tell it apart from slow code. `screens` is the
/// last frame's drawing, in screens of pixels.
void BattleFrame(benchmark::State& state) {
  constexpr int OWN_WORK_FRAMES = 600;
  AutoPlayedGame played("SampleDuelist");
  StartBrawl(played.game.GetWorld());
  Display display;
  display.Screenshot();  // Loads the textures.
  const auto [median, p99] = MedianAnd99th([&] { return state.KeepRunning(); },
                                           [&] {
                                             played.game.Step();
                                             benchmark::DoNotOptimize(display.Screenshot());
                                           });
  DrawList list;
  const auto [ownMedian, ownP99] = MedianAnd99th([left = OWN_WORK_FRAMES]() mutable { return left-- > 0; },
                                                 [&] {
                                                   played.game.Step();
                                                   list.Clear();
                                                   RenderPass::RenderAll(list);
                                                 });
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  state.counters["own_median_ms"] = ownMedian;
  state.counters["own_p99_ms"] = ownP99;
  state.counters["batches"] = static_cast<double>(list.Batches().size());
  state.counters["screens"] = ScreensCovered(list);
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

}  // namespace
}  // namespace Chainkeep
