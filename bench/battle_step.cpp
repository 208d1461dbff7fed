/*
 * Times one world step of a battle between two equal sides, with no drawing, after an untimed
 * run-in, and reports steps per second.
 */
#include <benchmark/benchmark.h>

#include "battle/engine/battle.h"
#include "data/fighters/fighter_database.h"

namespace Chainkeep {
namespace {

/// Ten a side, of all ranges, too sturdy to die; the cannons stand by.
void BattleStep(benchmark::State& state) {
  using enum EFighterKind;
  constexpr std::array KINDS{heavyWarrior0, knight0, horse0, spear0,    archer0,
                             mage0,         healer0, kendo0, assassin0, jellyfish0};
  constexpr float STURDY = 1e9f;
  World world(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
  const LeaderStatus status{
      .hp = STURDY, .maxHp = STURDY, .cannonHPs = {STURDY, STURDY}, .maxCannonHp = STURDY};
  Battle battle;
  battle.Reset({.player = {status}, .enemy = {status}});
  battle.Start();
  for (BattleLeader* side : {&battle.Player(), &battle.Enemy()}) {
    // The count restarts for each side, so the same kind stands in the same lane on both.
    for (int count = 0; const EFighterKind kind : KINDS) {
      const int lane = count++ % Field::MAX_LANES;
      const CardPtr card = FighterDatabase::Instance().Create(kind, 0);
      side->SallyField().Summon(card, 0, side->SummonPos(lane), lane).SetHP(STURDY / 2, STURDY);
    }
  }
  world.Run(30);

  for ([[maybe_unused]] auto step : state) world.Step();
  state.counters["steps/s"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
// With no fixed iteration count the library chooses one and may call the function several times,
// and each call builds a new world and battle.
BENCHMARK(BattleStep);

}  // namespace
}  // namespace Chainkeep
