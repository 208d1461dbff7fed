#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace Chainkeep::Content {

/// The characters that the game's font can draw.
class FontCoverage {
 public:
  /// Throws if the font cannot be read.
  FontCoverage();

  /// Those characters of a UTF-8 text that it cannot draw. A line break needs no glyph.
  std::string Missing(std::string_view text) const;

 private:
  std::unordered_set<char32_t> characters{U'\n'};
};

}  // namespace Chainkeep::Content
