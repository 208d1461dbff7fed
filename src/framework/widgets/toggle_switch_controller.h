#pragma once

#include "platform/core/node.h"
#include "platform/ui/pointer.h"

namespace Chainkeep::Tova {

/// An on/off switch whose knob slides sideways while the background of the off state shrinks away. It ignores
/// taps and requests while the knob moves.
class ToggleSwitchController : public Component, public IClickHandler {
 public:
  static constexpr Vec3 cOnPos{150, 0, 0}, cOffPos{-150, 0, 0};

  ToggleSwitchController(Node& button, Node& inactiveBackground)
      : button(button), inactiveBackground(inactiveBackground) {}

  bool IsOn() const { return isOn; }
  // Each tells whether it was accepted. The immediate ones emit nothing.
  bool GoToOn() { return GoTo(true); }
  bool GoToOff() { return GoTo(false); }
  bool GoToOnImmediately() { return JumpTo(true); }
  bool GoToOffImmediately() { return JumpTo(false); }
  void OnPointerClick(const PointerEvent&) override { GoTo(!isOn); }

  /// These emit when the knob has arrived.
  const Stream<>& OnEvent() const { return onEvent; }
  const Stream<>& OffEvent() const { return offEvent; }

  float duration = 0.1f;

 private:
  enum class EState { idle, gotoOn, gotoOff };

  void Update() override;
  bool GoTo(bool on);
  bool JumpTo(bool on);

  Node &button, &inactiveBackground;
  bool isOn = false;
  EState currState = EState::idle, nextState = EState::idle;
  Subject<> onEvent, offEvent;
};

}  // namespace Chainkeep::Tova
