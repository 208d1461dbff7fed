/*
 * Builds the kit's buttons and gives them their reactions to touch. AddSkinnedButton is the common
 * base of the skinned kinds; the builders then fill in the label, icon and content handles that
 * ThemedButton's methods rely on. State changes act on a DrawEffect, while FitContent changes the
 * row's local scale, so the two do not overwrite each other.
 */
#include "theme/buttons.h"

#include "framework/core/component_extentions.h"
#include "platform/storage/enum_name.h"
#include "theme/containers.h"

namespace Chainkeep {
namespace {

constexpr float PRESSED_SCALE = 0.93f, HOVERED_SCALE = 1.025f;
constexpr Color PRESSED_TINT{0.85f, 0.85f, 0.88f, 1}, DISABLED_TINT{0.72f, 0.7f, 0.76f, 1};
/// The face of a skin: what is left inside its outline and above its lip.
constexpr Margins FACE{18, 8, 18, 18};
constexpr TextStyle CAPTION = Theme::Outlined(34);

Widget<ThemedButton> AddSkinnedButton(Node& parent, std::string name, EButton style) {
  const auto button = AddImage(parent, std::move(name)).Size(300, 96).With<ThemedButton>();
  button->SetStyle(style);
  return button;
}

}  // namespace

// The style sets the normal sprite only; a disabled button looks the same in all styles.
void ThemedButton::SetStyle(EButton style) {
  SetStateSprite(ESelectionState::normal, Sprite::Find(fmt::format("ui/button_{}", EnumName(style))));
  SetStateSprite(ESelectionState::disabled, Sprite::Find("ui/button_disabled"));
}

void ThemedButton::OnPointerClick(const PointerEvent& event) {
  // Checked and played before the base class handles the click, since a handler may disable the
  // button or change its sound.
  if (IsInteractable() && !sound.empty()) Tova::PlaySe(sound);
  Button::OnPointerClick(event);
}

void ThemedButton::DoStateTransition(ESelectionState newState, bool instant) {
  using enum ESelectionState;
  Button::DoStateTransition(newState, instant);
  // The effect is added on the first transition and reused afterwards.
  auto* existing = GetNode().Get<DrawEffect>();
  DrawEffect& effect = existing ? *existing : GetNode().Add<DrawEffect>();
  effect.tint = newState == disabled ? DISABLED_TINT : newState == pressed ? PRESSED_TINT : WHITE;

  const float scale = newState == pressed ? PRESSED_SCALE : newState == highlighted ? HOVERED_SCALE : 1;
  // Ends the previous tween first, or two of them would write the same scale.
  reaction.Kill();
  // A press jumps to 0.93 at once. Letting go animates from there over 0.2 seconds, to 1.025 if
  // the pointer is still over the button and to 1 if not.
  if (instant || newState == pressed) effect.scale = scale;
  if (effect.scale == scale) return;
  reaction = TweenValue(effect, effect.scale, scale, 0.2f, [&effect](float value) { effect.scale = value; });
  reaction.SetEase(EEase::outBack).UseRealTime();
}

// Shrinks a wide row but never enlarges a narrow one. A button 300 wide has 264 inside its face,
// so a row of 330 is scaled to 0.8, while one of 200 stays at 1. A row without width is skipped,
// which also avoids dividing by zero.
void ThemedButton::FitContent() const {
  if (!content || content->Size().x <= 0) return;
  content->SetLocalScale(Clamp01((GetNode().Size().x - FACE.Total().x) / content->Size().x));
}

Widget<ThemedButton> AddButton(Node& parent, std::string name, std::string_view text, EButton style) {
  const auto button = AddSkinnedButton(parent, std::move(name), style);
  // No content row is set here, so FitContent does nothing and the label fits itself to the face.
  button->label = AddLabel(button, "Label", text, CAPTION).Stretch(FACE);
  return button;
}

Widget<ThemedButton> AddButton(Node& parent, std::string name, std::string_view icon, std::string_view text,
                               EButton style) {
  const auto button = AddSkinnedButton(parent, std::move(name), style);
  const auto row = AddRow(button, "Content", {.spacing = 8, .fit = true}).Height(56).At(0, 5);
  button->content = row;
  button->icon = AddPicture(row, "Icon", icon).Size(52);
  button->label = AddLabel(row, "Label", text, CAPTION).AutoWidth();
  return button;
}

Widget<ThemedButton> AddPriceButton(Node& parent, std::string name, std::string_view currencyIcon,
                                    std::string_view amount, std::string_view caption, EButton style) {
  // Without a caption this is a plain icon button. With one, the icon shrinks from 52 to 44 and
  // the row moves down to -13, making room for the caption at 30 in a button now 120 high.
  const auto button = AddButton(parent, std::move(name), currencyIcon, amount, style);
  if (caption.empty()) return button;
  AddLabel(button, "Caption", caption, Theme::Outlined(26)).Wide(FACE.left).At(0, 30).OneLine();
  Widget(button->Icon().GetNode()).Size(44);
  button->content->SetAnchoredPosition({0, -13});
  return button.Height(120);
}

Widget<ThemedButton> AddIconButton(Node& parent, std::string name, std::string_view icon, EButton style) {
  const auto button = AddSkinnedButton(parent, std::move(name), style).Size(88);
  button->icon = AddPicture(button, "Icon", icon).Stretch({12, 10, 12, 19});
  return button;
}

Widget<ThemedButton> AddCloseButton(Node& parent, std::string name) {
  // SetStyle is not called, so the cross keeps its own sprite, and disabling it shows in the tint
  // alone.
  return AddPicture(parent, std::move(name), "ui/button_close").With<ThemedButton>();
}

Widget<ThemedButton> AddPressable(Node& parent, std::string name) {
  return AddNode(parent, std::move(name)).With<ThemedButton>();
}

}  // namespace Chainkeep
