#include <benchmark/benchmark.h>

#include "data/save/save_data.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/tower/tower_play.h"

namespace Chainkeep {
namespace {

/// The first play of a day at the top rank, with all 20 opponents simulated. It includes the save, whose
/// files are in memory.
void TowerSetUp(benchmark::State& state) {
  World world(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
  const Log::Capture quiet([](ELogLevel level, std::string_view) { return level == ELogLevel::info; });
  world.Root().AddChild("DungeonManager").Add<DungeonManager>();
  SaveData::Data().EveryonesTowerRank() = MAX_EVERYONES_TOWER_RANK - 1;
  EveryonesTowerStatus& day = SaveData::Data().EveryonesTowerStatus();
  for ([[maybe_unused]] auto play : state) {
    day.yesterdaysSeed = day.todaysSeed++;
    SetUpTowerDay({});
    BeginTowerPlay();
  }
}
BENCHMARK(TowerSetUp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Chainkeep
