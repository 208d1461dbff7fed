#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

class DialogFrame;
class Label;

/// The game's one message box, for questions and notices. Give it a localized text, then open it:
///
///     dialog.SetDialog(GetText("ask"), [&] { Go(); dialog.ExitDialog(); }, [&] { dialog.ExitDialog(); });
///     dialog.EnterYesNoDialog();
///
/// Yes and no only run their actions, of which one showing runs one; closing is up to the action. The text,
/// the actions and the button sizes stay until they are changed.
class CommonDialogManager final : public Tova::SingletonComponent<CommonDialogManager> {
 public:
  using Action = std::function<void()>;

  struct Parts {
    DialogFrame& frame;
    Label& text;
    Node &yesButton, &noButton, &closeButton;
    /// Played on opening; may be empty.
    std::string seName;
  };

  explicit CommonDialogManager(Parts parts) : parts(std::move(parts)) {}

  void SetDialog(std::string message);
  void SetDialog(std::string message, Action yesButtonAction, Action noButtonAction);
  /// Runs once, when the next close has finished. Set it before closing.
  void SetExitCompleteCallback(Action action) { exitCompleteCallback = std::move(action); }

  /// Only this kind has a close button, and only this kind is closed by the back key.
  void EnterOkDialog(bool isEnableSe = true);
  void EnterYesDialog(bool isEnableSe = true);
  void EnterYesNoDialog(bool isEnableSe = true);
  void ExitDialog();
  bool IsOpen() const;

  void YesButtonCallback();
  void NoButtonCallback();
  void OnBack();

  /// The pulse ends with a press of yes, or with the dialog.
  void StartYesButtonScaleAnimation();
  void StopYesButtonScaleAnimation();
  void SetButtonSize(Vec2 yes, Vec2 no);
  void SetDefaultButtonSize() { SetButtonSize(buttonDefaultSize, buttonDefaultSize); }

 private:
  void doAwake() override;
  void Enter(bool yes, bool no, bool isEnableSe);
  void Answer(Action action);

  Parts parts;
  Vec2 buttonDefaultSize{};
  Action yesButtonCallback, noButtonCallback, exitCompleteCallback;
  Tween yesButtonScaleAnimTweener;
  bool awaitsAnswer = false;
};

}  // namespace Chainkeep
