/*
 * Lays out a styled string when it is first needed and paints its letters into a draw list. Draw
 * and Fits share one kept layout, which a new string, a new style or another box replaces; Measure
 * makes its own and leaves that one alone. Draw turns the alignment into an origin, to which the
 * painter adds the position of each letter.
 */
#include "platform/graphics/text.h"

#include "platform/core/world.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text_layout.h"
#include "platform/graphics/utf8.h"

namespace Chainkeep {
namespace {

constexpr int MIN_GLYPH_PIXELS = 6, MAX_GLYPH_PIXELS = 200;
/// A scaled text takes its glyphs from a few sizes only, so that a scale tween does not fill the font's
/// pages.
constexpr float SIZES_PER_DOUBLING = 3;

/// Draws letters from glyphs of the size in which they show on the screen.
class LetterPainter {
 public:
  LetterPainter(DrawList& list, Vec2 origin) : list(list), origin(origin) {
    const Mat4& matrix = list.state.matrix;
    const float zoom = std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
    isUnscaled = glm::distance(Vec2(matrix[0]), {1, 0}) + glm::distance(Vec2(matrix[1]), {0, 1}) < 1e-3f;
    // Rounds the zoom to thirds of a doubling: 1.5 becomes 2^(2/3), about 1.59. Paint still
    // stretches the glyph to the letter's true size, so the layout does not jump between steps.
    const float steppedZoom =
        std::exp2(std::round(std::log2(zoom) * SIZES_PER_DOUBLING) / SIZES_PER_DOUBLING);
    pixelsPerUnit = list.PixelsPerUnit() * steppedZoom;
  }

  void Paint(const Letter& letter, float outlineWidth, Color color) const {
    Vec2 pen = origin + letter.position;
    if (!list.IsVisible({pen - letter.size, Vec2(3 * letter.size)})) return;

    const int wanted = static_cast<int>(std::lround(letter.size * pixelsPerUnit));
    const int pixels = std::clamp(wanted, MIN_GLYPH_PIXELS, MAX_GLYPH_PIXELS);
    float unitsPerPixel = letter.size / static_cast<float>(pixels);
    // Whole glyph sizes fit only roughly: 28 units at 1.3 pixels a unit want 36.4 pixels and get
    // 36. Unscaled text is drawn pixel for pixel instead, with its pen on a whole pixel to match.
    // A clamped size must still be stretched, or it would show too large or too small.
    if (isUnscaled && pixels == wanted) {
      unitsPerPixel = 1 / pixelsPerUnit;
      pen = OnPixelGrid(pen);
    }
    const Font::Glyph glyph = font.Render(letter.code, pixels, outlineWidth / unitsPerPixel);
    if (!glyph.page) return;
    const Rect rect{pen + glyph.bounds.min * unitsPerPixel, glyph.bounds.size * unitsPerPixel};
    list.DrawTexture(glyph.page, rect, glyph.uv, color);
  }

 private:
  Vec2 OnPixelGrid(Vec2 point) const {
    const Vec2 pixel = (list.ToCanvas({point, 0}) - list.CanvasRect().min) * pixelsPerUnit;
    return point + (glm::round(pixel) - pixel) / pixelsPerUnit;
  }

  DrawList& list;
  Font& font = Service<Font>();
  Vec2 origin;
  float pixelsPerUnit = 1;
  bool isUnscaled = false;
};

}  // namespace

void Text::SetString(std::string value) {
  if (value == string) return;
  string = std::move(value);
  layout.reset();
}

void Text::SetStyle(const TextStyle& value) {
  if (std::exchange(style, value) != value) layout.reset();
}

std::string Text::PlainString() const {
  std::u32string codes;
  for (const Letter& letter : ParseMarkup(string, style)) codes += letter.code;
  return EncodeUtf8(codes);
}

Vec2 Text::Measure(float width) const {
  // With no smallest size and no height to fit, the layout has no reason to shrink.
  TextStyle unshrunk = style;
  unshrunk.minSize = 0;
  return TextLayout(string, unshrunk, {width, 0}).size;
}

bool Text::Fits(Vec2 box) const { return LayoutFor(box).FitsIn(box); }

void Text::Draw(DrawList& list, Rect box) const {
  if (string.empty() || list.state.color.a * style.color.a <= 0) return;
  const TextLayout& placed = LayoutFor(box.size);
  // Relies on the order of both enums, which gives 0, 0.5 or 1. A text 40 high in the middle of a
  // box 100 high starts 30 below the top.
  const Vec2 aligned = Vec2(static_cast<int>(style.align), static_cast<int>(style.verticalAlign)) * 0.5f;
  const LetterPainter painter(
      list, {box.min.x + box.size.x * aligned.x, box.Max().y - (box.size.y - placed.size.y) * aligned.y});

  const auto saved = list.Save();
  // The letters carry only the alpha of their tags, so the style's own is applied here, once, to
  // outlines and fill alike.
  list.Fade(style.color.a);
  // All outlines go first, or each would bite into its neighbour.
  if (style.outlineWidth > 0) {
    for (const Letter& letter : placed.letters) {
      const Color color = style.outlineColor.WithAlpha(style.outlineColor.a * letter.color.a);
      // The layout has scaled the letters already, but not the outline.
      painter.Paint(letter, style.outlineWidth * placed.scale, color);
    }
  }
  for (const Letter& letter : placed.letters) painter.Paint(letter, 0, letter.color);
}

// Remembers one box, so drawing the same text in two boxes by turns lays it out each time. Copies
// of a text may share a layout, which is replaced rather than altered.
const TextLayout& Text::LayoutFor(Vec2 box) const {
  if (!layout || box != layoutBox) {
    layout = std::make_shared<TextLayout>(string, style, box);
    layoutBox = box;
  }
  return *layout;
}

}  // namespace Chainkeep
