#include <sstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/game.h"
#include "battle/screen/battle_scene_manager.h"
#include "child_process.h"
#include "data/boot/system_manager.h"
#include "data/decks/deck_database.h"
#include "data/save/save_data.h"
#include "devtools/developer_scenes.h"
#include "devtools/driver/driver.h"
#include "devtools/measured_runs/measured_runs.h"
#include "devtools/sample_battle/sample_battle.h"
#include "platform/sdl/display.h"

namespace Chainkeep {
namespace {

constexpr int BATTLES = 100;
/// Battles are played by the auto-player for this long and then decided, to keep the run short.
constexpr float BATTLE_SECONDS = 20;
/// A frame of each this many is drawn, enough to load every picture that is shown.
constexpr int DRAW_EVERY = 15;
/// Of game time, for a script that plays a dungeon.
constexpr float SCRIPT_SECONDS = 3600;

/// A wealthy player's game on a data folder of its own, drawn off screen now and then.
class MeasuredGame {
 public:
  MeasuredGame() : folder(MakeFolder()), game(Options(folder)) {
    driver.AwaitUntil([] { return SystemManager::Instance().IsBooted(); }, "the end of start-up");
  }
  ~MeasuredGame() { std::filesystem::remove_all(folder); }

  /// Plays the script to its end.
  void Play(Task<> (*script)()) {
    std::optional<std::exception_ptr> outcome;
    const auto run = [](Task<> (*script)(), std::optional<std::exception_ptr>* outcome) -> Task<> {
      try {
        co_await script();
        *outcome = nullptr;
      } catch (...) {
        *outcome = std::current_exception();
      }
    };
    const Task<> task = run(script, &outcome);
    driver.AwaitUntil([&] { return outcome.has_value(); }, "the end of the script", SCRIPT_SECONDS);
    if (*outcome) std::rethrow_exception(*outcome);
  }

  /// A sample battle again and again, each decided after a while.
  void PlayBattles(int count) {
    SampleRun& run = SampleRun::Play({DeckDatabase::Instance().FindDeck("royalKnights"), "SampleFair"});
    for (int played = 0; played < count; ++played) {
      driver.AwaitUntil([&] { return Rules().IsRunning() && run.timesHandedBack == played; }, "a battle");
      FinishBattle();
      driver.AwaitUntil([&] { return run.timesHandedBack > played; }, "the battle's end");
    }
  }

 private:
  static std::string MakeFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "chainkeep-memory-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
    return folder;
  }

  static GameOptions Options(const std::filesystem::path& folder) {
    return {.dataDir = folder, .headless = true, .prepare = RegisterDeveloperScenes, .prepareRecord = [] {
              MakeWealthy();
              SaveData::Data().AutoBattle() = 1;
            }};
  }

  static Battle& Rules() { return BattleSceneManager::Instance().GetBattle(); }

  void FinishBattle() {
    driver.Wait(BATTLE_SECONDS);
    if (Rules().IsRunning()) BattleSceneManager::Instance().LoseImmediatelyForDebug(false);
  }

  void Step() {
    game.Step();
    if (++frames % DRAW_EVERY == 0) benchmark::DoNotOptimize(display.Screenshot());
  }

  std::filesystem::path folder;
  Game game;
  Display display;
  int frames = 0;
  Driver driver{[this] { Step(); }};
};

/// Prints the resident memory after the dungeon and the tabs, after the first battle and after the last, and
/// the peak.
const ChildJob MEMORY("Memory", [] {
  MeasuredGame game;
  game.Play(VisitTabs);
  game.Play(PlayFirstDungeon);
  game.Play(VisitTabs);
  const double afterDungeon = ResidentMiB();
  game.PlayBattles(1);
  const double afterOne = ResidentMiB();
  game.PlayBattles(BATTLES - 1);
  fmt::print("{} {} {} {}\n", afterDungeon, afterOne, ResidentMiB(), PeakResidentMiB());
  return EXIT_SUCCESS;
});

void PeakMemory(benchmark::State& state) {
  std::array<double, 4> readings{};
  for ([[maybe_unused]] auto run : state) {
    std::istringstream line(RunChildJob("Memory").text);
    for (double& reading : readings) line >> reading;
  }
  state.counters["after_dungeon_mib"] = readings[0];
  state.counters["after_battle_1_mib"] = readings[1];
  state.counters[fmt::format("after_battle_{}_mib", BATTLES)] = readings[2];
  state.counters["peak_mib"] = readings[3];
  state.counters["empty_window_mib"] = std::stod(RunChildJob("EmptyWindow").text);
}
BENCHMARK(PeakMemory)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace Chainkeep
