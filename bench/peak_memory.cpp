#include <climits>
#include <sstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/game.h"
#include "battle/screen/battle_scene_manager.h"
#include "child_process.h"
#include "collection/collection_home.h"
#include "data/boot/system_manager.h"
#include "data/decks/deck_database.h"
#include "data/save/save_data.h"
#include "devtools/developer_scenes.h"
#include "devtools/driver/driver.h"
#include "devtools/sample_battle/sample_battle.h"
#include "dungeon/run/dungeon_manager.h"
#include "platform/sdl/display.h"
#include "platform/storage/enum_name.h"

namespace Chainkeep {
namespace {

constexpr int BATTLES = 100;
/// Battles are played by the auto-player for this long and then decided, to keep the run short.
constexpr float BATTLE_SECONDS = 20;
/// A frame of each this many is drawn, enough to load every picture that is shown.
constexpr int DRAW_EVERY = 15;

/// A wealthy player's game on a data folder of its own, drawn off screen now and then.
class MeasuredGame {
 public:
  MeasuredGame() : folder(MakeFolder()), game(Options(folder)) {
    driver.AwaitUntil([] { return SystemManager::Instance().IsBooted(); }, "the end of start-up");
  }
  ~MeasuredGame() { std::filesystem::remove_all(folder); }

  /// Each home tab, from the store to the offering, and back to the world.
  void VisitTabs() {
    for (int mode = 0; mode < static_cast<int>(EHomeMode::max); ++mode) {
      driver.Tap(fmt::format("Tabs/{}", EnumName(static_cast<EHomeMode>(mode))));
      driver.Wait(1.5f);
    }
    driver.Tap("Tabs/world");
    driver.Wait(1);
  }

  /// A run of the first dungeon from its first relic to the boss, by the way with the fewest events. The
  /// auto-player fights, rewards are the first offer and rests heal; an event is declined, or its first chest
  /// taken.
  void PlayDungeon() {
    driver.Tap("World/Go");
    driver.Await("SelectFirstReward/Set1");
    driver.Tap("SelectFirstReward/Set1");
    driver.Tap("SelectFirstReward/Confirm");
    while (!driver.IsVisible("DungeonFinish/Receive")) {
      driver.AwaitUntil([this] { return IsWaitingForPlayer(); }, "a room, a reward or the run's end", 120);
      if (driver.CanTap("StageSelect/Deck")) {
        driver.Wait(1.5f);  // Past the map's sweep.
        ChooseRoom();
      } else if (driver.CanTap("Picker/Set1")) {
        driver.Tap("Picker/Set0");
        driver.Tap("Picker/Confirm");
        driver.Wait(2);
      } else if (driver.CanTap("Choices/Heal")) {
        driver.Tap("Choices/Heal");
      } else if (driver.CanTap("Answers/No")) {
        driver.Tap("Answers/No");
      } else if (driver.CanTap("Chest0")) {
        driver.Tap("Chest0");
      } else if (driver.CanTap("Answers/Yes")) {
        driver.Tap("Answers/Yes");
      } else if (Rules().IsRunning()) {
        FinishBattle();
      }
    }
    driver.Wait(1);
    driver.Tap("DungeonFinish/Receive");
    driver.Wait(2);
    if (driver.CanTap("OverlayDialog/No")) driver.Tap("OverlayDialog/No");  // The request for a review.
    driver.Await("World/Go");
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

  bool IsWaitingForPlayer() const {
    return driver.IsVisible("DungeonFinish/Receive") || driver.CanTap("StageSelect/Deck") ||
           driver.CanTap("Picker/Set1") || driver.CanTap("Choices/Heal") || driver.CanTap("Answers/No") ||
           driver.CanTap("Answers/Yes") || driver.CanTap("Chest0") || Rules().IsRunning();
  }

  /// The fewest events on a way from that room to the last floor.
  static int EventsAhead(int lane, int floor) {
    const StageInfo& room = DungeonManager::Instance().StageInfos().at(lane).at(floor);
    int fewest = room.nextRoomIndexes.empty() ? 0 : INT_MAX / 2;
    for (const int next : room.nextRoomIndexes) fewest = std::min(fewest, EventsAhead(next, floor + 1));
    return fewest + (room.type == EStageType::occurence);
  }

  void ChooseRoom() {
    const DungeonManager& run = DungeonManager::Instance();
    const int next = run.Floor() + 1;
    const std::vector<int>& lanes = run.CurrStage().nextRoomIndexes;
    const auto calmest = std::ranges::min_element(lanes, {}, [&](int lane) {
      const bool fights = IsBattle(run.StageInfos().at(lane).at(next).type);
      return 2 * EventsAhead(lane, next) + !fights;
    });
    driver.Tap(fmt::format("Room{}-{}", next, *calmest));
  }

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
  game.VisitTabs();
  game.PlayDungeon();
  game.VisitTabs();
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
