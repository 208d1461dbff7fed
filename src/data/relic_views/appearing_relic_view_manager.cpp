/*
 * Turns a list of relic kinds into icons and keeps handles to them, so that Clear can destroy them
 * later.
 */
#include "data/relic_views/appearing_relic_view_manager.h"

#include "data/relics/relic_database.h"

namespace Chainkeep {

void AppearingRelicViewManager::Set(std::span<const ERelicKind> relics) {
  std::vector<const RelicData*> majors;
  for (const ERelicKind kind : relics) {
    const RelicData* major = &RelicDatabase::Instance().Get(RelicData::ToMajor(kind));
    // Both halves of a pair lead to the same database record, so comparing addresses finds the
    // duplicates. Only this call's relics are compared, not icons added earlier.
    if (std::ranges::count(majors, major) == 0) majors.push_back(major);
  }
  std::ranges::stable_sort(majors, {}, &RelicData::sortIndex);
  for (const RelicData* relic : majors) {
    auto& icon = contentsRoot.Instantiate("Relic", relicIconViewPrefab).Require<RelicIconView>();
    icon.Set(relic->kind);
    relicIcons.emplace_back(icon);
  }
}

void AppearingRelicViewManager::Clear() {
  // The member list is emptied before the first node is destroyed.
  for (const auto& icon : std::exchange(relicIcons, {})) icon->GetNode().Destroy();
}

}  // namespace Chainkeep
