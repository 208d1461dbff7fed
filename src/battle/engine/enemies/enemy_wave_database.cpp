/*
 * Loads the wave scripts and looks them up by name; unlike EnemyDatabase, its Find has no null
 * result to check.
 */
#include "battle/engine/enemies/enemy_wave_database.h"

#include "battle/engine/find_by_name.h"
#include "framework/core/table.h"

namespace Chainkeep {

EnemyWaveDatabase EnemyWaveDatabase::Load() { return Tova::LoadTable<EnemyWaveDatabase>(); }

const EnemyWaveData& EnemyWaveDatabase::Find(std::string_view name) const {
  return GetByName(data, name, "wave script");
}

}  // namespace Chainkeep
