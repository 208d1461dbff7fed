/*
 * Derives one state from four flags. The setters and pointer hooks change a flag and call
 * UpdateState, which goes on only if Evaluate gives a different state; the sprite is swapped
 * before the state is emitted. Button adds the click, and Toggle subscribes to its own click to
 * flip itself.
 */
#include "platform/ui/button.h"

#include "platform/ui/image.h"

namespace Chainkeep {

void Control::SetInteractable(bool value) {
  interactable = value;
  UpdateState();
}

void Control::SetSelected(bool value) {
  selected = value;
  UpdateState();
}

void Control::SetStateSprite(ESelectionState when, Sprite sprite) {
  sprites[static_cast<size_t>(when)] = std::move(sprite);
  ShowStateSprite();
}

void Control::OnEnable() {
  // Not compared with the old state, so the transition runs on enabling even if nothing changed.
  state = Evaluate();
  DoStateTransition(state, true);
}

void Control::OnPointerDown(const PointerEvent&) {
  held = true;
  UpdateState();
}

void Control::OnPointerUp(const PointerEvent&) {
  held = hovered = false;
  UpdateState();
}

void Control::OnPointerEnter(const PointerEvent&) {
  hovered = true;
  UpdateState();
}

void Control::OnPointerExit(const PointerEvent&) {
  hovered = false;
  UpdateState();
}

ESelectionState Control::Evaluate() const {
  using enum ESelectionState;
  // The first match wins: a control both held and selected shows as pressed.
  if (!interactable) return disabled;
  if (held) return pressed;
  if (IsSelected()) return ESelectionState::selected;
  return hovered ? highlighted : normal;
}

void Control::UpdateState() {
  const ESelectionState newState = Evaluate();
  // While not live, the new state is stored but neither shown nor emitted; OnEnable catches up.
  if (std::exchange(state, newState) != newState && IsLive()) DoStateTransition(newState, false);
}

void Control::DoStateTransition(ESelectionState newState, bool) {
  ShowStateSprite();
  stateChanged.Emit(newState);
}

void Control::ShowStateSprite() {
  const Sprite& own = sprites[static_cast<size_t>(state)];
  const Sprite& sprite = own ? own : sprites[static_cast<size_t>(ESelectionState::normal)];
  if (auto* image = GetNode().Get<Image>(); image && sprite) image->SetSprite(sprite);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) clicked.Emit();
}

Toggle::Toggle(bool isOn) : on(isOn) {
  Clicked().Subscribe(*this, [this] { SetOn(!IsOn()); });
}

void Toggle::SetOn(bool value) {
  if (value == IsOn()) return;
  on.Set(value);
  changed.Emit(value);
}

}  // namespace Chainkeep
