/*
 * Gathers every code point in the font's character map once, then decodes texts and looks each
 * character up in that set.
 */
#include "content/font_coverage.h"

#include <bit>
#include <memory>
#include <stdexcept>

#include <freetype/freetype.h>

#include "platform/core/world.h"

namespace Chainkeep::Content {

FontCoverage::FontCoverage() {
  const std::filesystem::path font = World::Current().ContentDir() / "font.ttf";
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  const bool isOpen = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, font.c_str(), 0, &face) == 0;
  // Closing the library also frees the face. If the library never opened, the pointer is null and
  // the deleter does not run.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> guard(library, FT_Done_FreeType);
  if (!isOpen) throw std::runtime_error("Cannot read the font " + font.string());
  FT_UInt glyph = 0;
  // FreeType marks the end of the map with glyph 0.
  for (FT_ULong code = FT_Get_First_Char(face, &glyph); glyph != 0;
       code = FT_Get_Next_Char(face, code, &glyph)) {
    characters.insert(static_cast<char32_t>(code));
  }
}

std::string FontCoverage::Missing(std::string_view text) const {
  std::string missing;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading ones of the first byte give the sequence's length: 0xC3 has two, so two bytes,
    // while ASCII has none and takes one. For C3 A9 the mask leaves 3, and 3 << 6 | 0x29 is
    // U+00E9.
    const int leadingOnes = std::countl_one(lead);
    const std::string_view bytes = text.substr(0, std::max(leadingOnes, 1));
    char32_t code = lead & (0x7f >> leadingOnes);
    for (const char tail : bytes.substr(1)) code = code << 6 | (tail & 0x3f);
    if (!characters.contains(code)) missing += bytes;
    text.remove_prefix(bytes.size());
  }
  return missing;
}

}  // namespace Chainkeep::Content
