#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace Chainkeep {

class DrawList;
struct TextLayout;

enum class EAlign { left, center, right };
enum class EVerticalAlign { top, middle, bottom };

/// How a text looks. Lengths are in units.
struct TextStyle {
  float size = 28;
  Color color;
  float outlineWidth = 0;
  Color outlineColor = BLACK;
  EAlign align = EAlign::center;
  EVerticalAlign verticalAlign = EVerticalAlign::middle;
  /// Breaks lines at the box's width. A '\n' always breaks.
  bool wrap = true;
  /// If above zero, the text shrinks as far as this size to fit its box.
  float minSize = 0;
  /// A line's height as a multiple of its largest size.
  float lineHeight = 1.25f;
  /// Shows tags as they are written: for names and anything else from outside.
  bool literal = false;

  bool operator==(const TextStyle&) const = default;
};

/// A UTF-8 string with a style. It is laid out only when measured or drawn, and again only after a change.
///
/// Tags nest: `<color=#RRGGBB>`, `<color=#RRGGBBAA>` or `<color=red>` up to `</color>`, and `<size=40>`,
/// `<size=+4>` or `<size=80%>` up to `</size>`. Anything else in angle brackets shows as it is.
class Text {
 public:
  Text() = default;
  explicit Text(std::string string, TextStyle style = {}) : string(std::move(string)), style(style) {}

  const std::string& String() const { return string; }
  void SetString(std::string value);
  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);
  /// The string without its tags.
  std::string PlainString() const;

  /// The size it takes at its full size, wrapped at `width`; zero stands for no limit.
  Vec2 Measure(float width = 0) const;
  /// Whether it stays within a box, after wrapping and shrinking.
  bool Fits(Vec2 box) const;
  /// Draws it aligned in the box, which it may overflow. A side of zero sets no limit.
  void Draw(DrawList& list, Rect box) const;

 private:
  const TextLayout& LayoutFor(Vec2 box) const;

  std::string string;
  TextStyle style;
  mutable std::shared_ptr<const TextLayout> layout;
  mutable Vec2 layoutBox{};
};

}  // namespace Chainkeep
