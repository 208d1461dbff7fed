#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/text.h"

namespace Chainkeep {

/// A character with the look that the tags around it give it.
struct Letter {
  char32_t code = 0;
  float size = 0;
  Color color;
  /// The pen's place on the baseline, from the top of the text and its aligned edge or centre.
  Vec2 position{};
};

/// The text's characters with its tags applied and removed, not yet placed.
std::vector<Letter> ParseMarkup(std::string_view text, const TextStyle& style);

/// A text broken into lines and placed.
struct TextLayout {
  /// Wraps and shrinks as the style asks. A side of zero sets no limit.
  TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

  bool FitsIn(Vec2 box) const;

  /// Without the blanks.
  std::vector<Letter> letters;
  Vec2 size{};
  /// What shrinking has left of the style's size, 0..1.
  float scale = 1;
  /// A word was longer than a line, and had to be cut.
  bool cutsWord = false;

 private:
  void Place(const std::vector<Letter>& source, const std::vector<bool>& breaks, const TextStyle& style,
             float width);
};

}  // namespace Chainkeep
