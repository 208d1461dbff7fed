#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/storage/record.h"

namespace Chainkeep {

/// One opponent that a room can name.
struct EnemyData {
  static constexpr std::string_view SIMPLE_AI = "SimpleEnemyBattleAI";
  static constexpr std::string_view WAVES_AI = "WavesAI";
  static constexpr std::string_view EVALUATION_AI = "EvaluationFuncAI";

  std::string name;
  float hp = 0;       ///< Of its fortress, and of each of its cannons.
  float speed = 0;    ///< The simple AI's pace, in percent.
  int maxCombo = 0;   ///< Where the simple AI breaks off its chain.
  float offence = 0;  ///< Of its cannons and ballistas.
  std::string deckName;
  std::string aiName;
  std::string spawnKindName;                ///< The wave AI's script.
  std::string aiEvaluationFactorsDataName;  ///< The card-playing AI's factor set.
};
CHAINKEEP_RECORD(EnemyData, name, hp, speed, maxCombo, offence, deckName, aiName, spawnKindName,
                 aiEvaluationFactorsDataName)

/// Every opponent, from content/tables/enemies.csv.
struct EnemyDatabase : Tova::SingletonDataAsset<EnemyDatabase> {
  static constexpr std::string_view TABLE_NAME = "enemies";

  static EnemyDatabase Load();

  /// Null if there is none.
  const EnemyData* Find(std::string_view name) const;
  /// Throws if there is none.
  const EnemyData& Get(std::string_view name) const;

  std::vector<EnemyData> enemies;
};
CHAINKEEP_RECORD(EnemyDatabase, enemies)

}  // namespace Chainkeep
