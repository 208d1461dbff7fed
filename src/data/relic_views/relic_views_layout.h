#pragma once

#include "data/relic_views/appearing_relic_view_manager.h"
#include "data/relic_views/relic_information_view.h"
#include "data/relic_views/relic_list_view.h"
#include "platform/ui/layout.h"

// Ready-made relic views. Each is added at the middle of its parent; place it through its GetNode().
namespace Chainkeep {

inline constexpr Vec2 RELIC_INFORMATION_SIZE{620, 280};
inline constexpr Vec2 RELIC_CARD_PANEL_SIZE{300, 420};

RelicIconView& AddRelicIcon(Node& parent, float size = 96);
/// The bar fills rows of icons that are `iconSize` wide, as `grid` says; its cell is set here. Give the node
/// a size, or a width and `grid.fit`.
RelicListView& AddRelicList(Node& parent, float iconSize, GridOptions grid = {});
/// On a panel of its own.
RelicInformationView& AddRelicInformation(Node& parent);
/// An upright card for a relic on offer, which takes no touches itself.
RelicInformationView& AddRelicCardPanel(Node& parent, float width = RELIC_CARD_PANEL_SIZE.x);
/// Rows of icons of that width, which take the height they need: made to be a scroll view's content.
AppearingRelicViewManager& AddAppearingRelics(Node& parent, float width, float iconSize = 72);

/// The scene of the layer "RelicListInfo".
void BuildRelicListInfoScene(Node& scene);

}  // namespace Chainkeep
