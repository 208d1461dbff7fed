/*
 * Runs one reusable message box on top of a DialogFrame. A caller sets the text and the actions,
 * then one of the Enter methods chooses the buttons and opens the frame. Presses of yes and no go
 * through Answer, where awaitsAnswer lets at most one action run for each showing. ExitDialog
 * closes the frame and hands it the exit action, which the frame runs once it has gone.
 */
#include "data/dialogs/common_dialog_manager.h"

#include "data/dialogs/dialog_frame.h"
#include "framework/core/component_extentions.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace Chainkeep {

void CommonDialogManager::doAwake() {
  // The size is read here, before SetButtonSize can change it. Yes serves as the model for both
  // buttons.
  buttonDefaultSize = parts.yesButton.Size();
  parts.yesButton.Require<Button>().Clicked().Subscribe(*this, [this] { YesButtonCallback(); });
  parts.noButton.Require<Button>().Clicked().Subscribe(*this, [this] { NoButtonCallback(); });
  parts.closeButton.Require<Button>().Clicked().Subscribe(*this, [this] { ExitDialog(); });
  parts.frame.Back().Subscribe(*this, [this] { OnBack(); });
}

void CommonDialogManager::SetDialog(std::string message) { parts.text.SetText(std::move(message)); }

void CommonDialogManager::SetDialog(std::string message, Action yesButtonAction, Action noButtonAction) {
  SetDialog(std::move(message));
  yesButtonCallback = std::move(yesButtonAction);
  noButtonCallback = std::move(noButtonAction);
}

void CommonDialogManager::EnterOkDialog(bool isEnableSe) { Enter(false, false, isEnableSe); }
void CommonDialogManager::EnterYesDialog(bool isEnableSe) { Enter(true, false, isEnableSe); }
void CommonDialogManager::EnterYesNoDialog(bool isEnableSe) { Enter(true, true, isEnableSe); }

void CommonDialogManager::Enter(bool yes, bool no, bool isEnableSe) {
  parts.yesButton.SetActive(yes);
  parts.noButton.SetActive(no);
  // Close stands in for yes, so a showing has one or the other. OnBack relies on this to tell a
  // notice from a question.
  parts.closeButton.SetActive(!yes);
  if (isEnableSe && !parts.seName.empty()) Tova::PlaySe(parts.seName);
  parts.frame.Open();
  awaitsAnswer = true;
}

void CommonDialogManager::ExitDialog() {
  // An exit action set while the dialog is closed is kept for the next real close.
  if (!IsOpen()) return;
  // The buttons can still be pressed while the window shrinks; from here on Answer ignores them.
  awaitsAnswer = false;
  StopYesButtonScaleAnimation();
  // The action goes with this close, so that the next showing can be given its own meanwhile.
  parts.frame.Close(std::exchange(exitCompleteCallback, {}));
}

bool CommonDialogManager::IsOpen() const { return parts.frame.IsOpen(); }

void CommonDialogManager::YesButtonCallback() {
  if (awaitsAnswer) StopYesButtonScaleAnimation();
  Answer(yesButtonCallback);
}

void CommonDialogManager::NoButtonCallback() { Answer(noButtonCallback); }

// The action is a copy, because it may well set up the next question.
void CommonDialogManager::Answer(Action action) {
  if (!awaitsAnswer) return;
  Tova::PlaySe("click");
  // Without an action the press only clicks: the dialog stays open and can still be answered.
  if (!action) return;
  // This is cleared before the action runs. An action that opens the next question sets it again
  // through Enter, and clearing it afterwards would leave that question without working buttons.
  awaitsAnswer = false;
  action();
}

void CommonDialogManager::OnBack() {
  if (parts.closeButton.IsActive()) ExitDialog();
}

void CommonDialogManager::StartYesButtonScaleAnimation() {
  // An earlier pulse must go first, or two tweens would drive the same scale. It also puts the
  // scale back to 1, where the new pulse starts.
  StopYesButtonScaleAnimation();
  yesButtonScaleAnimTweener =
      TweenScale(parts.yesButton, 1.1f, 0.8f).SetEase(EEase::inOutSine).SetLoops(LOOP_FOREVER, ELoop::yoyo);
}

void CommonDialogManager::StopYesButtonScaleAnimation() {
  yesButtonScaleAnimTweener.Kill();
  // The pulse may be cut off anywhere between 1 and 1.1.
  parts.yesButton.SetLocalScale(1);
}

void CommonDialogManager::SetButtonSize(Vec2 yes, Vec2 no) {
  parts.yesButton.SetSize(yes);
  parts.noButton.SetSize(no);
}

}  // namespace Chainkeep
