#pragma once

#include "battle/engine/enemies/enemy_wave_database.h"
#include "battle/engine/enemies/leader_ai.h"
#include "data/parameters/battle_parameters.h"
#include "platform/core/stream.h"

namespace Chainkeep {

/// Sends a script's waves by the battle's clock, counted from Init. It needs no updates.
class WavesAI final : public ILeaderAI {
 public:
  WavesAI(EnemyWaveData script, WavesAIParams params) : waveData(std::move(script)), params(params) {}

  void Init(const Deck& deck, float speed, int maxCombo, BattleLeader& leader) override;
  /// Once the last unit of the last wave has been summoned.
  bool IsCompletedSpawn() const override { return spawnsCompleted; }

  int MaxWave() const { return waveData.MaxWave(); }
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
