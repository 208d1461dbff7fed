#include "platform/graphics/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include "platform/core/world.h"

namespace Chainkeep {
namespace {

/// One page, large enough for the glyphs of many screens: a text whose glyphs lay on two pages would switch
/// textures at each change between them. A new glyph sends only the rows that it takes. When it is full, all
/// glyphs are dropped and those still in use are rendered again onto a new page, so that one page is held,
/// of 1 MiB (and as much again as a texture).
constexpr Pixels ATLAS_PAGE_SIZE{1024, 1024};
/// FreeType counts in 64ths of a pixel.
constexpr int SUBPIXELS = 64;
/// Outline widths are rounded to this many of them.
constexpr int OUTLINE_STEP = 16;

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

OwnedGlyph Rasterize(FT_Library library, FT_Face face, char32_t code, int size, long outline) {
  FT_Glyph glyph = nullptr;
  FT_Set_Pixel_Sizes(face, 0, size);
  const bool loaded = FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0 &&
                      FT_Get_Glyph(face->glyph, &glyph) == 0;
  if (FT_Stroker stroker = nullptr; loaded && outline > 0 && FT_Stroker_New(library, &stroker) == 0) {
    FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  const bool rendered = loaded && FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  OwnedGlyph owned(glyph, FT_Done_Glyph);
  if (!rendered) owned.reset();
  return owned;
}

/// With a clear pixel all round, for filtering to fade into.
Font::Coverage PaddedPicture(const FT_Bitmap& coverage) {
  const Pixels size = glm::min(Pixels(coverage.width, coverage.rows), ATLAS_PAGE_SIZE - 2);
  Font::Coverage picture{size + 2, std::vector<uint8_t>(static_cast<size_t>(size.x + 2) * (size.y + 2))};
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(&coverage.buffer[static_cast<ptrdiff_t>(y) * coverage.pitch], size.x,
                &picture.values[static_cast<size_t>(y + 1) * picture.size.x + 1]);
  }
  return picture;
}

}  // namespace

Font::Font() {
  const std::filesystem::path file = World::Current().ContentDir() / "font.ttf";
  FT_Library newLibrary = nullptr;
  if (FT_Init_FreeType(&newLibrary) != 0) throw std::runtime_error("cannot start FreeType");
  library.reset(newLibrary, FT_Done_FreeType);
  FT_Face newFace = nullptr;
  if (FT_New_Face(newLibrary, file.c_str(), 0, &newFace) != 0) {
    throw std::runtime_error("cannot read the font " + file.string());
  }
  face.reset(newFace, FT_Done_Face);
}

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = advances.try_emplace(code);
  if (isNew) {
    FT_Fixed units = 0;
    FT_Get_Advance(face.get(), FT_Get_Char_Index(face.get(), code), FT_LOAD_NO_SCALE, &units);
    entry->second = static_cast<float>(units) / face->units_per_EM;
  }
  return entry->second;
}

Font::Glyph Font::Render(char32_t code, int size, float outline) {
  const long radius = std::lround(outline * SUBPIXELS / OUTLINE_STEP) * OUTLINE_STEP;
  const std::tuple key(code, size, radius);
  if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

  Glyph glyph;
  const OwnedGlyph rendered = Rasterize(library.get(), face.get(), code, size, radius);
  if (const auto* image = reinterpret_cast<FT_BitmapGlyph>(rendered.get());
      image && image->bitmap.width > 0) {
    const Coverage picture = PaddedPicture(image->bitmap);
    glyph = Place(picture, Vec2(image->left - 1, image->top + 1 - picture.size.y));
  }
  return glyphs[key] = glyph;
}

Font::Glyph Font::Place(const Coverage& picture, Vec2 bottomLeft) {
  if (cursor.x + picture.size.x > ATLAS_PAGE_SIZE.x) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
  if (!page || cursor.y + picture.size.y > ATLAS_PAGE_SIZE.y) {
    glyphs.clear();
    page = std::make_shared<Texture>(
        ATLAS_PAGE_SIZE,
        Texture::Coverage{std::vector<uint8_t>(static_cast<size_t>(ATLAS_PAGE_SIZE.x) * ATLAS_PAGE_SIZE.y),
                          std::vector<int>(ATLAS_PAGE_SIZE.y)});
    cursor = {0, 0};
    rowHeight = 0;
  }

  auto& [values, rowRevisions] = std::get<Texture::Coverage>(page->source);
  ++page->revision;
  for (int y = 0; y < picture.size.y; ++y) {
    std::copy_n(&picture.values[static_cast<size_t>(y) * picture.size.x], picture.size.x,
                &values[static_cast<size_t>(cursor.y + y) * ATLAS_PAGE_SIZE.x + cursor.x]);
    rowRevisions[cursor.y + y] = page->revision;
  }

  const Rect uv{Vec2(cursor) / Vec2(ATLAS_PAGE_SIZE), Vec2(picture.size) / Vec2(ATLAS_PAGE_SIZE)};
  cursor.x += picture.size.x;
  rowHeight = std::max(rowHeight, picture.size.y);
  return {page, uv, {bottomLeft, picture.size}};
}

}  // namespace Chainkeep
