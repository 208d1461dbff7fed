#pragma once

#include <algorithm>

#include "battle/engine/enemies/enemy_wave_database.h"
#include "battle/engine/enemies/leader_ai.h"
#include "data/parameters/battle_parameters.h"
#include "platform/core/stream.h"

namespace Chainkeep {

/// Sends a script's waves by the battle's clock, counted from Init. It needs no updates.
class WavesAI final : public ILeaderAI {
 public:
  /// Battle seconds from Init to the first wave's announcement, and from an announcement to its first unit.
  static constexpr float FIRST_WAVE_SECONDS = 1;
  static constexpr float FIRST_UNIT_SECONDS = 2;

  WavesAI(EnemyWaveData script, WavesAIParams params) : waveData(std::move(script)), params(params) {}

  void Init(const Deck& deck, float speed, int maxCombo, BattleLeader& leader) override;
  /// Once the last unit of the last wave has been summoned.
  bool IsCompletedSpawn() const override { return spawnsCompleted; }

  int MaxWave() const { return waveData.MaxWave(); }
  /// Battle seconds from a wave's announcement to its last unit. Spawning counts as complete with the last
  /// wave's last unit, so no earlier wave may take longer than `secondsBetweenWaves`.
  static float SpawnSeconds(const WaveEnemyList& wave, const WavesAIParams& params) {
    const auto intervals = static_cast<float>(std::max<ptrdiff_t>(std::ssize(wave.spawns) - 1, 0));
    return FIRST_UNIT_SECONDS + params.secondsBetweenFighters * intervals;
  }
  const Stream<WaveEnemyList>& WaveStarted() const { return waveStarted; }
  const Stream<SpawnUnit>& Spawned() const { return spawned; }

 private:
  void StartWave(const WaveEnemyList& wave, BattleLeader& leader);

  EnemyWaveData waveData;
  WavesAIParams params;
  bool spawnsCompleted = false;
  Subject<WaveEnemyList> waveStarted;
  Subject<SpawnUnit> spawned;
};

}  // namespace Chainkeep
