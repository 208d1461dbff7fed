/*
 * Loads the table of opponents and looks rows up by name, leaving the search to helpers shared
 * with the wave scripts.
 */
#include "battle/engine/enemies/enemy_database.h"

#include "battle/engine/find_by_name.h"
#include "framework/core/table.h"

namespace Chainkeep {

EnemyDatabase EnemyDatabase::Load() { return Tova::LoadTable<EnemyDatabase>(); }

const EnemyData* EnemyDatabase::Find(std::string_view name) const { return FindByName(enemies, name); }

const EnemyData& EnemyDatabase::Get(std::string_view name) const { return GetByName(enemies, name, "enemy"); }

}  // namespace Chainkeep
