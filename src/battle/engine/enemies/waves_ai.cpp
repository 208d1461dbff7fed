/*
 * Turns a wave script into timed callbacks. Init schedules the waves, and each StartWave schedules
 * its own units and then announces the wave.
 */
#include "battle/engine/enemies/waves_ai.h"

#include "battle/engine/battle.h"
#include "battle/engine/enemies/summon_utils.h"

namespace Chainkeep {
namespace {

/// Calls `action` with each item in turn, `interval` battle seconds apart.
template <class Item>
void Schedule(Lifetime& owner, const BattleTimer& clock, const std::vector<Item>& items, float first,
              float interval, auto action) {
  // Callbacks keep references to the items, so the vector must stay in place until the last one
  // has run. With first 1 and interval 10, they run at 1, 11 and 21 seconds.
  for (size_t i = 0; i < items.size(); ++i) {
    clock.AfterBattleSeconds(first + interval * static_cast<float>(i))
        .Subscribe(owner, [action, &item = items[i]] { action(item); });
  }
}

}  // namespace

void WavesAI::Init(const Deck&, float, int, BattleLeader& leader) {
  Schedule(*this, leader.GetBattle().Clock(), waveData.lists, FIRST_WAVE_SECONDS, params.secondsBetweenWaves,
           [this, &leader](const WaveEnemyList& wave) { StartWave(wave, leader); });
}

void WavesAI::StartWave(const WaveEnemyList& wave, BattleLeader& leader) {
  const auto spawn = [this, &wave, &leader](const SpawnUnit& unit) {
    AIUtils::Summon(unit.fighter, unit.level, {}, unit.line, unit.comboEffect, leader);
    spawned.Emit(unit);
    // Addresses are compared, not values, so an identical unit earlier in the script does not end
    // the spawning.
    if (&wave == &waveData.lists.back() && &unit == &wave.spawns.back()) spawnsCompleted = true;
  };
  Schedule(*this, leader.GetBattle().Clock(), wave.spawns, FIRST_UNIT_SECONDS, params.secondsBetweenFighters,
           spawn);
  waveStarted.Emit(wave);
}

}  // namespace Chainkeep
