/*
 * Animates a single-use window in and out, locking the close button during both movements.
 */
#include "data/popups/pop_up_window.h"

#include "data/popups/pop_motion.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace Chainkeep {

void PopUpWindow::Show() {
  SetClosable(false);
  TweenAlpha(bg, POP_BACKDROP_ALPHA, POP_SECONDS).From(0.0f);
  PopIn(content).OnComplete([this] { SetClosable(true); });
}

void PopUpWindow::Hide() {
  if (std::exchange(isHiding, true)) return;
  // The opening may still be running, and its tweens would fight the closing ones over the same
  // alpha and scale.
  KillTweens(bg);
  KillTweens(content);
  SetClosable(false);
  TweenAlpha(bg, 0, POP_SECONDS);
  // The node goes about 0.4 seconds after the call: the shrinking, then a short pause.
  Sequence(*this).Append(PopOut(content)).AppendInterval(0.1f).OnComplete([this] { GetNode().Destroy(); });
}

void PopUpWindow::SetClosable(bool closable) {
  if (closeButton) closeButton->SetInteractable(closable);
}

}  // namespace Chainkeep
