/*
 * Loads the event table and looks up its rows by kind, leaving the search to GetByKind().
 */
#include "dungeon/events/occurence_database.h"

#include "data/kinds/find_by_kind.h"
#include "framework/core/table.h"

namespace Chainkeep {

OccurenceDatabase OccurenceDatabase::Load() { return Tova::LoadTable<OccurenceDatabase>(); }

const OccurenceData& OccurenceDatabase::Get(EOccurenceKind kind) const { return GetByKind(datas, kind); }

}  // namespace Chainkeep
