#pragma once

#include "platform/ui/scroll_view.h"
#include "platform/ui/snap_list.h"
#include "theme/basics.h"

// Widgets that place their children. They follow by themselves when children come, go, hide or change size.
namespace Chainkeep {

/// Without a size of its own, its children gather around the point where it is placed.
Widget<> AddRow(Node& parent, std::string name, LinearOptions options = {.spacing = Theme::GAP});
Widget<> AddColumn(Node& parent, std::string name, LinearOptions options = {.spacing = Theme::GAP});
Widget<> AddGrid(Node& parent, std::string name, GridOptions options);

// These cover their parent until they are placed otherwise. Add the items to `list->Content()`.

/// A scrolling column whose items are made as wide as it is.
Widget<ScrollView> AddScrollList(Node& parent, std::string name, float spacing = Theme::GAP,
                                 Margins padding = Theme::GAP);
/// A row that scrolls sideways.
Widget<ScrollView> AddScrollRow(Node& parent, std::string name, float spacing = Theme::GAP,
                                Margins padding = Theme::GAP);
Widget<ScrollView> AddScrollGrid(Node& parent, std::string name, GridOptions options);

/// A carousel of its own children, `pitch` units apart, which covers its parent.
Widget<SnapList> AddSnapList(Node& parent, std::string name, float pitch,
                             EDirection direction = EDirection::horizontal);

}  // namespace Chainkeep
