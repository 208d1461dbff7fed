#pragma once

#include <span>
#include <vector>

#include "data/relic_views/relic_icon_view.h"

namespace Chainkeep {

/// The relics that a dungeon can offer: one icon for each pair of major and minor, in the table's order.
class AppearingRelicViewManager final : public Component {
 public:
  AppearingRelicViewManager(Template relicIconViewPrefab, Node& contentsRoot)
      : relicIconViewPrefab(std::move(relicIconViewPrefab)), contentsRoot(contentsRoot) {}

  /// Adds to the icons that are there.
  void Set(std::span<const ERelicKind> relics);
  void Clear();

 private:
  Template relicIconViewPrefab;
  Node& contentsRoot;
  std::vector<Handle<RelicIconView>> relicIcons;
};

}  // namespace Chainkeep
