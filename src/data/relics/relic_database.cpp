/*
 * Loads the relic table, finds definitions by kind and draws a random one.
 */
#include "data/relics/relic_database.h"

#include "data/kinds/find_by_kind.h"
#include "framework/collections/random_helpers.h"
#include "framework/core/table.h"

namespace Chainkeep {

RelicDatabase RelicDatabase::Load() { return Tova::LoadTable<RelicDatabase>(); }

const RelicData* RelicDatabase::Find(ERelicKind kind) const { return FindByKind(relics, kind); }

const RelicData& RelicDatabase::Get(ERelicKind kind) const { return GetByKind(relics, kind); }

const RelicData& RelicDatabase::GetRandomCommonRelic(int minRarity) const {
  std::vector<const RelicData*> candidates;
  for (const RelicData& relic : relics) {
    // minRarity is only a lower bound: 1 admits rarity 1 and everything above. Pointers are
    // collected instead of copies, so the returned reference leads into relics and not into this
    // local list.
    if (relic.rarity >= minRarity && relic.kind != ERelicKind::none) candidates.push_back(&relic);
  }
  return *Tova::CollectionExtension::Random(candidates);
}

}  // namespace Chainkeep
