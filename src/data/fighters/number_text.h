#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Chainkeep {

/// Which numbers a new card may get. It is written "/ 2 6" for a fixed pair, or as choices like "0 4 *".
struct NumberText {
  /// Nothing if it is malformed or a number is outside 0..9.
  static std::optional<NumberText> Parse(std::string_view text);

  std::vector<int> numbers;
  bool isPair = false;
};

}  // namespace Chainkeep
