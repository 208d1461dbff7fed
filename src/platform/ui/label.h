#pragma once

#include <optional>

#include "platform/graphics/text.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace Chainkeep {

/// A text in the node's rectangle; see Text for its tags. The tint is the colour of the letters, and its
/// alpha fades the outline too.
class Label final : public Graphic {
 public:
  explicit Label(std::string string = {}, const TextStyle& style = {});

  const std::string& GetText() const { return text.String(); }
  void SetText(std::string value);
  /// What a reader sees: the text without its tags.
  std::string PlainText() const { return text.PlainString(); }

  const TextStyle& Style() const { return text.Style(); }
  void SetStyle(TextStyle style);
  void SetTint(Color value) override;
  /// Shows tags as they are written: for names and anything else from outside.
  void SetLiteral(bool literal);

  /// From now on the node's width (for one line) or its height (for a paragraph) follows the text.
  void SetAutoSize(std::optional<EDirection> direction);
  /// False if the text overflows its rectangle even after shrinking.
  bool Fits() const { return text.Fits(Box()); }

  void OnEnable() override { Resize(); }
  void OnRectChanged() override { Resize(); }
  void Draw(DrawList& list) const override;

 private:
  /// The rectangle's size, with no limit along a side that follows the text.
  Vec2 Box() const;
  void Resize();

  Text text;
  std::optional<EDirection> autoSize;
};

}  // namespace Chainkeep
