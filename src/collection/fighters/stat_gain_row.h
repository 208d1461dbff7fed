#pragma once

#include <string>
#include <string_view>

#include "platform/core/node.h"

namespace Chainkeep {

class Label;

/// A line of a level-up: a stat's icon and name, its value, and what it gains.
struct StatGainRow {
  /// 560 x 80.
  static StatGainRow Create(Node& parent, std::string name, std::string_view icon, std::string_view caption);

  void Set(int value, int gain) const;

  Node& root;
  Label &valueText, &increaseText;
};

}  // namespace Chainkeep
