/*
 * Turns a sheet into wave scripts, with one wave per row and one unit per cell. The check compares
 * the time a wave needs to send its units with the gap before the next, and tests units against
 * the lanes and combo levels in the parameters. Two scripts must exist by name, and the lesson's
 * opening units must stand on fixed lanes.
 */
#include "battle/engine/enemies/enemy_wave_database.h"
#include "battle/engine/enemies/waves_ai.h"
#include "battle/engine/find_by_name.h"
#include "content/table_rule.h"
#include "data/parameters/parameters.h"

namespace Chainkeep::Content {
namespace {

const std::string SHEET = "tables/enemy_waves.csv";

SpawnUnit ImportUnit(const Row& unit) {
  // A unit is written as kind, level, lane and, if wanted, combo level, which is 0 when left out.
  return {.fighter = unit.Get<EFighterKind>(0),
          .level = unit.Get<int>(1),
          .line = unit.Get<int>(2),
          .comboEffect = unit.Size() > 3 ? unit.Get<int>(3) : 0};
}

EnemyWaveDatabase Import(const Sources& sources) {
  EnemyWaveDatabase database;
  for (const Row& row : sources.ReadSheet(SHEET).rows) {
    // A name opens a new script and an empty first cell continues the last one. Rows that begin
    // with A, nothing and B give A two waves and B one.
    if (!row.cells.at(0).empty()) database.data.push_back({.name = row.cells[0]});
    // Must come before back(), which needs at least one script.
    if (database.data.empty()) row.Fail("belongs to no script");
    WaveEnemyList& wave = database.data.back().lists.emplace_back();
    for (size_t column = 1; column < row.Size(); ++column)
      wave.spawns.push_back(ImportUnit(row.SplitCell(column, ' ')));
  }
  // Stays after the loop, so that it works on the complete scripts.
  database.SetIndices();
  return database;
}

void CheckScript(const EnemyWaveData& script, const Checker& row) {
  const Parameters& parameters = Parameters::Instance();
  // back() needs a wave, and Import gives each script one, as the row that names it also adds its
  // first wave. Earlier waves may be empty.
  row.Require(!script.lists.back().spawns.empty(), "never ends, because its last wave is empty");
  const WavesAIParams& timing = parameters.wavesAIParams;
  for (const WaveEnemyList& wave : script.lists) {
    // Spawning would count as complete, and the room could be won, before such a wave had sent its last.
    const float seconds = WavesAI::SpawnSeconds(wave, timing);
    // The last wave has no successor and may take as long as it likes. It is recognised by its
    // address, and the number in the message, also found from the address, starts at 1.
    row.Require(&wave == &script.lists.back() || seconds <= timing.secondsBetweenWaves,
                fmt::format("wave {} sends units for {} s, longer than the {} s before the next wave",
                            &wave - script.lists.data() + 1, seconds, timing.secondsBetweenWaves));
    for (const SpawnUnit& unit : wave.spawns) {
      row.Fighter(unit.fighter);
      row.CardLevel(unit.level);
      // Lanes count from 0, so with three in play 0 to 2 pass.
      row.Require(unit.line >= 0 && unit.line < parameters.numBattleLine, "uses a lane that is not in play");
      // Level 0 is allowed besides one level per entry of comboBufs: with 4 entries, 0 to 4 pass.
      row.Require(unit.comboEffect >= 0 && unit.comboEffect <= std::ssize(parameters.comboBufs),
                  "uses a combo level that does not exist");
    }
  }
}

void Check(const EnemyWaveDatabase& database, const Checker& check) {
  const Checker sheet = check.In(SHEET);
  for (const EnemyWaveData& script : database.data) {
    sheet.Unique(script.name);
    CheckScript(script, sheet.In(script.name));
  }
  sheet.Require(FindByName(database.data, EnemyWaveDatabase::FIRST_BATTLE),
                "lacks the first battle's script");
  const EnemyWaveData* lesson = FindByName(database.data, EnemyWaveDatabase::FIGHTER_LESSON);
  if (!sheet.Require(lesson, "lacks the script of the lesson on fighters")) return;
  const auto& first = lesson->lists[0].spawns;
  // The size is tested first, so the two units are read only if they exist.
  sheet.In(lesson->name)
      .Require(first.size() >= 2 && first[0].line == 1 && first[1].line == 2,
               "the lesson points at a first unit on lane 1 and a second on lane 2");
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
