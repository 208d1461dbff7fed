#pragma once

#include <string>
#include <vector>

#include "data/kinds/fighter_kind.h"
#include "framework/core/singleton.h"
#include "platform/storage/record.h"

namespace Chainkeep {

/// One scheduled summon.
struct SpawnUnit {
  EFighterKind fighter = EFighterKind::none;
  int level = 0;
  int line = 0;
  bool onFrontLine = false;  ///< Makes no difference to the summon.
  int comboEffect = 0;       ///< A combo level.
};
CHAINKEEP_RECORD(SpawnUnit, fighter, level, line, onFrontLine, comboEffect)

/// One wave.
struct WaveEnemyList {
  int index = 0;  ///< Its place in its script.
  std::vector<SpawnUnit> spawns;
};
CHAINKEEP_RECORD(WaveEnemyList, index, spawns)

/// The waves of one opponent.
struct EnemyWaveData {
  int MaxWave() const { return static_cast<int>(lists.size()); }

  std::string name;
  std::vector<WaveEnemyList> lists;
  std::vector<int> levels;  ///< A designer's note; battles do not read it.
};
CHAINKEEP_RECORD(EnemyWaveData, name, lists, levels)

/// Every wave script, from content/tables/enemy_waves.csv.
struct EnemyWaveDatabase : Tova::SingletonDataAsset<EnemyWaveDatabase> {
  static constexpr std::string_view TABLE_NAME = "enemy_waves";
  /// The scripts of the first battle and of the lesson on kinds of fighter.
  static constexpr std::string_view FIRST_BATTLE = "Tutorial0";
  static constexpr std::string_view FIGHTER_LESSON = "Tutorial1";

  static EnemyWaveDatabase Load();

  /// Throws if there is none.
  const EnemyWaveData& Find(std::string_view name) const;
  /// Numbers the waves of every script from 0.
  void SetIndices() {
    for (EnemyWaveData& script : data) {
      for (int index = 0; WaveEnemyList & wave : script.lists) wave.index = index++;
    }
  }

  std::vector<EnemyWaveData> data;
};
CHAINKEEP_RECORD(EnemyWaveDatabase, data)

}  // namespace Chainkeep
