/*
 * Builds the enemies from a sheet and checks each against what its AI needs: a wave script, a
 * factor set, or a speed and combo limit. Afterwards it makes sure that the tower's opponents
 * exist under the names composed here.
 */
#include "battle/engine/enemies/enemy_database.h"
#include "battle/engine/enemies/enemy_wave_database.h"
#include "battle/engine/find_by_name.h"
#include "battle/table/ai/ai_evaluation_factor_database.h"
#include "content/table_rule.h"
#include "data/decks/deck_database.h"

namespace Chainkeep::Content {
namespace {

const std::string SHEET = "tables/enemies.csv";

EnemyData ImportEnemy(const Row& row) {
  // One column serves two fields, the wave script's name and the factor set's name. Check reads
  // just the one that belongs to the enemy's AI, so the other may hold a name that matches
  // nothing.
  const auto aiData = row.Get<std::string>(7);
  return {row.cells[0],
          row.Get<float>(1),
          row.Get<float>(2),
          row.Get<int>(3),
          row.Get<float>(4),
          row.cells[5],
          row.cells[6],
          aiData,
          aiData};
}

EnemyDatabase Import(const Sources& sources) {
  EnemyDatabase database;
  for (const Row& row : sources.ReadSheet(SHEET).rows) database.enemies.push_back(ImportEnemy(row));
  return database;
}

void Check(const EnemyDatabase& database, const Checker& check) {
  const auto scripts = Tova::LoadTable<EnemyWaveDatabase>().data;
  const auto factorSets = Tova::LoadTable<AIEvaluationFactorDatabase>().data;
  const Checker sheet = check.In(SHEET);
  for (const EnemyData& enemy : database.enemies) {
    sheet.Unique(enemy.name);
    const Checker row = sheet.In(enemy.name);
    row.Require(enemy.hp > 0, "needs hit points");
    if (enemy.deckName != DeckDatabase::RANDOM_DECK_NAME) row.Deck(enemy.deckName);
    if (enemy.aiName == EnemyData::WAVES_AI) {
      row.Require(FindByName(scripts, enemy.spawnKindName), "names no wave script");
    } else if (enemy.aiName == EnemyData::EVALUATION_AI) {
      // With the evaluating AI this column must name a factor set, and a wave script's name will
      // not do.
      row.Require(FindByName(factorSets, enemy.aiEvaluationFactorsDataName), "names no factor set");
    } else if (row.Require(enemy.aiName == EnemyData::SIMPLE_AI, "names no AI")) {
      row.Require(enemy.speed > 0 && enemy.maxCombo > 0, "needs a speed and a combo limit");
    }
  }
  std::vector<std::string> towerNames{"EveryoneElite", "EveryoneBoss"};
  // Gives Everyone0, Everyone1 and so on, up to one below the limit. A higher limit thus calls for
  // new rows in the sheet.
  for (int floor = 0; floor < MAX_EVERYONES_TOWER_FLOOR; ++floor)
    towerNames.push_back(fmt::format("Everyone{}", floor));
  // A tower opponent's deck is a real player's, and only the evaluating AI plays a deck as it stands.
  for (const auto& name : towerNames) {
    const EnemyData* enemy = FindByName(database.enemies, name);
    // Goes on with the next name, so that all missing opponents are reported and the null pointer
    // is not used.
    if (!sheet.Require(enemy, "the tower needs " + name)) continue;
    sheet.In(name).Require(enemy->aiName == EnemyData::EVALUATION_AI,
                           "must play its deck with the evaluating AI");
  }
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
