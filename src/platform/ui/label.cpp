/*
 * Lays the text out through Text and keeps the node's length in step with it. SetStyle splits the
 * colour: Graphic gets it with its alpha, Text an opaque copy, and Draw fades by Alpha() to join
 * them. Setters end in Resize, which acts only while a direction is set.
 */
#include "platform/ui/label.h"

#include "platform/graphics/draw_list.h"

namespace Chainkeep {

Label::Label(std::string string, const TextStyle& style) : text(std::move(string)) { SetStyle(style); }

void Label::SetText(std::string value) {
  text.SetString(std::move(value));
  Resize();
}

void Label::SetStyle(TextStyle style) {
  Graphic::SetTint(style.color);
  style.color.a = 1;  // Alpha is applied when drawing, so that a fade does not lay the text out again.
  text.SetStyle(style);
  Resize();
}

void Label::SetTint(Color value) {
  TextStyle style = Style();
  style.color = value;
  SetStyle(style);
}

void Label::SetLiteral(bool literal) {
  TextStyle style = Style();
  style.literal = literal;
  // Style() has an alpha of 1, so passing it to this class's SetStyle would overwrite the tint's
  // alpha.
  text.SetStyle(style);
  Resize();
}

void Label::SetAutoSize(std::optional<EDirection> direction) {
  autoSize = direction;
  Resize();
}

Vec2 Label::Box() const {
  const Vec2 size = GetNode().Size();
  return {autoSize == EDirection::horizontal ? 0 : size.x, autoSize == EDirection::vertical ? 0 : size.y};
}

void Label::Resize() {
  if (!autoSize) return;
  const int axis = AxisOf(*autoSize);
  const float length = std::ceil(text.Measure(std::max(Box().x, 0.0f))[axis]);
  // A new length can come back here through OnRectChanged; the tolerance ends that round.
  if (std::abs(GetNode().Size()[axis] - length) >= 0.5f) SetLength(GetNode(), *autoSize, length);
}

void Label::Draw(DrawList& list) const {
  const Rect rect = GetNode().LocalRect();
  if (Alpha() <= 0 || GetText().empty() || (rect.size.y > 0 && !list.IsVisible(rect))) return;
  const auto saved = list.Save();
  list.Fade(Alpha());
  text.Draw(list, rect);
}

}  // namespace Chainkeep
