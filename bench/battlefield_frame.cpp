/*
 * Times the frames of one crowded battle at three depths: the step alone, the step with its draw
 * list recorded, and the step with the picture drawn and read back. Each benchmark builds its own
 * fighters, then hands its extra work to a shared loop that steps the current world and runs that
 * work under one clock. The differences between the three show what recording and drawing cost.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "battle/engine/battle.h"
#include "battle/engine/enemies/summon_utils.h"
#include "battle/view/battlefield_view.h"
#include "platform/sdl/display.h"
#include "platform/ui/canvas.h"

namespace Chainkeep {
namespace {

/// Forty fighters with auras who never die, on a battlefield that fills the screen.
struct Brawl {
  Brawl() {
    using enum EFighterKind;
    constexpr std::array KINDS{knight1, archer1,    mage1,  spear1,  healer1,
                               kendo1,  jellyfish1, onion1, farmer1, ninja0};
    constexpr float ENDLESS_HP = 1e8f;
    AddBattlefield(world.Root().Instantiate("Battle", [](Node& node) { node.Add<Canvas>(); })).Attach(battle);
    const LeaderStatus status{.hp = ENDLESS_HP, .maxHp = ENDLESS_HP};
    battle.Reset({.player = {status}, .enemy = {status}});
    battle.Start();
    // The first twenty go to the player and the rest to the enemy; with ten kinds, each side gets
    // every kind twice. Fighter 23, for example, is an enemy spear1.
    for (int i = 0; i < 40; ++i) {
      BattleLeader& side = i < 20 ? battle.Player() : battle.Enemy();
      AIUtils::Summon(KINDS[i % KINDS.size()], 3, {}, i % Field::MAX_LANES, i % 4, side)
          .IncreaseMaxHP(ENDLESS_HP);
    }
    world.Run(25);
  }

  // Declared before the battle, so it is built first and destroyed last.
  World world{std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content"};
  Battle battle;
};

/// Times `frame` after each step, and reports the 99th percentile of both together.
void RunFrames(benchmark::State& state, auto frame) {
  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    World::Current().Step();
    frame();
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  // With 600 frames this is the entry at index 594, which leaves the five slowest above it.
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

void BattlefieldUndrawn(benchmark::State& state) {
  const Brawl brawl;
  RunFrames(state, [] {});
}

/// The game's own share of a drawn frame.
void BattlefieldRecorded(benchmark::State& state) {
  const Brawl brawl;
  DrawList list;
  RunFrames(state, [&] {
    list.Clear();
    RenderPass::RenderAll(list);
  });
  state.counters["batches"] = static_cast<double>(list.Batches().size());
}

void BattlefieldDrawn(benchmark::State& state) {
  const Brawl brawl;
  Display display;
  display.Screenshot();  // Loads the textures.
  RunFrames(state, [&] { benchmark::DoNotOptimize(display.Screenshot()); });
}

BENCHMARK(BattlefieldUndrawn)->Unit(benchmark::kMillisecond)->Iterations(3000);
BENCHMARK(BattlefieldRecorded)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BattlefieldDrawn)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

}  // namespace
}  // namespace Chainkeep
