#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/node.h"

// What a player can see and reach in the current world's interface.
namespace Chainkeep::ScreenQuery {

/// Active, drawn, not faded or scaled away, and on the screen or in a scroll view that is.
bool IsVisible(const Node& node);

/// The visible nodes whose path ends in `path`. If there are none, those whose path has its names in that
/// order with others left out in between.
std::vector<Node*> FindVisible(std::string_view path);

/// The text of a label or field; of any other node, the texts visible inside it, joined by spaces.
std::string TextOf(Node& node);

/// A point on the screen where a touch reaches the node; its centre if that will do.
std::optional<Vec2> FindTouchPoint(const Node& node);

/// The visible nodes that a touch reaches now and that are no disabled control, each with a point where it
/// does.
std::vector<std::pair<Node*, Vec2>> FindTouchable();

/// One line for each visible node that shows a text or a picture or takes touches.
std::string DescribeScreen();

}  // namespace Chainkeep::ScreenQuery
