#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "theme/basics.h"

namespace Chainkeep {

enum class EButton {
  primary,    ///< Green: the one main action of a screen.
  secondary,  ///< Blue: the others.
  danger,     ///< Red: giving up, throwing away, closing.
  gold,       ///< Buying and collecting.
  quiet,      ///< Violet: tools that should not catch the eye.
};

/// The kit's button. With all that is on it, it sinks when pressed, springs back and greys when disabled; and
/// it plays a sound when clicked.
class ThemedButton : public Button {
 public:
  /// Its caption, or the amount on a price button. Throws if it has none.
  Label& GetLabel() const { return *label; }
  void SetText(std::string_view text) const { label->SetText(ResolveText(text)); }
  /// Throws if it has none.
  Image& Icon() const { return *icon; }
  /// The skin of a button that has one.
  void SetStyle(EButton style);
  void SetSound(std::string name) { sound = std::move(name); }

  void OnRectChanged() override { FitContent(); }
  void OnChildrenChanged() override { FitContent(); }
  void OnPointerClick(const PointerEvent& event) override;

  // Set by the builders.
  Handle<Label> label;
  Handle<Image> icon;
  /// A row that is scaled down if it gets too wide for the button.
  Handle<Node> content;

 protected:
  void DoStateTransition(ESelectionState newState, bool instant) override;

 private:
  void FitContent() const;

  std::string sound = "click";
  Tween reaction;
};

/// 300 x 96, with a caption.
Widget<ThemedButton> AddButton(Node& parent, std::string name, std::string_view text,
                               EButton style = EButton::primary);
/// 300 x 96, with an icon before the caption.
Widget<ThemedButton> AddButton(Node& parent, std::string name, std::string_view icon, std::string_view text,
                               EButton style = EButton::primary);
/// 300 x 96 with a currency's icon and an amount; with a caption (the child "Caption") above them, 300 x 120.
Widget<ThemedButton> AddPriceButton(Node& parent, std::string name, std::string_view currencyIcon,
                                    std::string_view amount, std::string_view caption = {},
                                    EButton style = EButton::gold);
/// 88 x 88, with an icon alone.
Widget<ThemedButton> AddIconButton(Node& parent, std::string name, std::string_view icon,
                                   EButton style = EButton::quiet);
/// Round and red with a cross, 80 x 80.
Widget<ThemedButton> AddCloseButton(Node& parent, std::string name = "Close");
/// A button with no looks of its own: give it a size and children. For cards, rooms and tiles.
/// `AddPanel(...).With<ThemedButton>()` makes one of a panel or a picture.
Widget<ThemedButton> AddPressable(Node& parent, std::string name);

}  // namespace Chainkeep
