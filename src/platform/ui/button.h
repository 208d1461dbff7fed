#pragma once

#include <array>

#include "platform/graphics/sprite.h"
#include "platform/ui/pointer.h"

namespace Chainkeep {

enum class ESelectionState { normal, highlighted, pressed, selected, disabled };

/// What buttons, sliders and fields share: one of five states, which the looks follow. The mouse highlights a
/// control, a release brings it back to normal, and it is selected only when told so.
class Control : public Component, public IPressHandler, public IHoverHandler {
 public:
  /// A disabled control swallows touches and does nothing.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);
  bool IsSelected() const { return selected; }
  void SetSelected(bool value);

  ESelectionState State() const { return state; }
  /// Emits each new state, and the present one whenever the control is enabled.
  const Stream<ESelectionState>& StateChanged() const { return stateChanged; }
  /// Swaps the sprite of the node's own Image in that state. Give one for `normal` too.
  void SetStateSprite(ESelectionState when, Sprite sprite);

  void OnEnable() override;
  void OnDisable() override { held = hovered = false; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

 protected:
  /// Swaps the sprite and emits StateChanged. `instant` is set when the control has just been enabled.
  virtual void DoStateTransition(ESelectionState newState, bool instant);

 private:
  ESelectionState Evaluate() const;
  void UpdateState();
  void ShowStateSprite();

  bool interactable = true, selected = false, held = false, hovered = false;
  ESelectionState state = ESelectionState::normal;
  std::array<Sprite, 5> sprites;
  Subject<ESelectionState> stateChanged;
};

/// A control that is clicked.
class Button : public Control, public IClickHandler {
 public:
  const Stream<>& Clicked() const { return clicked; }
  void OnPointerClick(const PointerEvent&) override;

 private:
  Subject<> clicked;
};

/// A button that each click switches on or off.
class Toggle final : public Button {
 public:
  explicit Toggle(bool isOn = false);

  bool IsOn() const { return on.Value(); }
  /// Emits Changed if that changes it, as a click does.
  void SetOn(bool value);
  void SetOnSilently(bool value) { on.Set(value); }
  const Stream<bool>& Changed() const { return changed; }
  /// For the looks: the present value and every later one, however it was set.
  const Stream<bool>& Shown() const { return on; }

 private:
  Reactive<bool> on;
  Subject<bool> changed;
};

}  // namespace Chainkeep
