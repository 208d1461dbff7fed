#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "platform/graphics/texture.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Chainkeep {

/// The game's one typeface; a world service. Glyphs are rendered at the size in which they show, white, onto
/// shared pages.
class Font {
 public:
  struct Glyph {
    /// None for a blank.
    std::shared_ptr<const Texture> page;
    Rect uv;
    /// In pixels from the pen's place on the baseline.
    Rect bounds;
  };

  /// Throws if the content has no font.
  Font();

  /// How far the pen moves, as a multiple of the size.
  float Advance(char32_t code);
  /// The glyph at `size` pixels, grown on every side by `outline` pixels.
  Glyph Render(char32_t code, int size, float outline);

  /// A glyph's picture before it is placed on a page.
  struct Coverage {
    Pixels size{};
    std::vector<uint8_t> values;
  };

 private:
  Glyph Place(const Coverage& picture, Vec2 bottomLeft);

  std::shared_ptr<FT_LibraryRec_> library;
  std::shared_ptr<FT_FaceRec_> face;
  std::unordered_map<char32_t, float> advances;
  std::map<std::tuple<char32_t, int, long>, Glyph> glyphs;

  // The newest page fills row by row.
  std::shared_ptr<Texture> page;
  int rowHeight = 0;
  Pixels cursor{};
};

}  // namespace Chainkeep
