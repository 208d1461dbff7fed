/*
 * Opens and closes a reusable pop-up with one tween at a time, whose completion callbacks move
 * isShowing.
 */
#include "data/popups/pop_up_controller.h"

#include "data/popups/pop_motion.h"

namespace Chainkeep {

void PopUpController::Show() {
  if (isShowing) return;
  GetNode().SetActive(true);
  sequence.Kill(true);
  sequence = PopIn(popUpObj).OnComplete([this] { isShowing = true; });
}

void PopUpController::Hide() {
  if (!isShowing) return;
  // Passing true completes the running tween, callback included, so isShowing may change here.
  sequence.Kill(true);
  if (!isShowing) return;  // That was the closing, now cut short.
  sequence = PopOut(popUpObj).OnComplete([this] {
    GetNode().SetActive(false);
    isShowing = false;
  });
}

}  // namespace Chainkeep
