/*
 * Requests only set nextState; Update starts the tweens on the frame that adopts it, and the end
 * of the knob's move returns to idle and emits.
 */
#include "framework/widgets/toggle_switch_controller.h"

#include "framework/animation/tween_unit.h"

namespace Chainkeep::Tova {

void ToggleSwitchController::Update() {
  if (std::exchange(currState, nextState) == nextState || currState == EState::idle) return;
  const bool on = currState == EState::gotoOn;
  TwScale(inactiveBackground, Vec3(on ? 0 : 1), duration);
  TwMove(button, on ? cOnPos : cOffPos, duration).OnComplete([this, on] {
    nextState = EState::idle;
    (on ? onEvent : offEvent).Emit();
  });
}

bool ToggleSwitchController::GoTo(bool on) {
  if (currState != EState::idle) return false;
  isOn = on;
  nextState = on ? EState::gotoOn : EState::gotoOff;
  return true;
}

bool ToggleSwitchController::JumpTo(bool on) {
  // After arrival nextState is already idle while currState lags until the next Update: a jump is
  // accepted then, though GoTo still refuses. A request not yet adopted is overridden.
  if (currState != EState::idle && nextState != EState::idle) return false;
  inactiveBackground.SetLocalScale(on ? 0 : 1);
  button.SetLocalPosition(on ? cOnPos : cOffPos);
  nextState = EState::idle;
  isOn = on;
  return true;
}

}  // namespace Chainkeep::Tova
