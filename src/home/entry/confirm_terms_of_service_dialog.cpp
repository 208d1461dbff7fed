/*
 * Builds the terms dialog from a template and animates it in as it wakes. Agreeing records the
 * consent, animates the dialog out and then emits the exit stream, which lets a routine awaiting
 * it go on. Declining quits without emitting.
 */
#include "home/entry/confirm_terms_of_service_dialog.h"

#include "data/popups/pop_motion.h"
#include "data/save/save_data.h"
#include "platform/core/device.h"
#include "services/web_pages.h"
#include "theme/kit.h"

namespace Chainkeep {

ConfirmTermsOfServiceDialog& ConfirmTermsOfServiceDialog::Create(Node& parent) {
  const Template build = [](Node& node) {
    const PopupFrame frame = AddPopupFrame(Stretch(node), "$$terms_title", {640, 800});
    // With the frame's own close button hidden, the dialog is left to the two answers.
    frame.close.GetNode().SetActive(false);
    auto& dialog =
        node.Add<ConfirmTermsOfServiceDialog>(frame.window, frame.backdrop.GetNode().Require<Image>());

    AddPicture(frame.body, "Instructor", "tutorial/instructor2").Size(200, 250).TopLeft(0, 24);
    AddLabel(frame.body, "Message", "$$terms_message", Theme::INK_BODY)
        .Size(350, 240)
        .TopRight(4, 28)
        .AlignLeft();
    AddButton(frame.body, "Terms", "$$terms_of_service", EButton::quiet)
        .Size(480, 88)
        .Top(304)
        .OnClick(dialog, GoToTermsOfService);
    AddButton(frame.body, "Privacy", "$$privacy_policy", EButton::quiet)
        .Size(480, 88)
        .Top(408)
        .OnClick(dialog, GoToPrivacyPolicy);
    AddDivider(frame.body).Wide().Bottom(136);

    Node& answers = AddRow(frame.body, "Answers").Height(104).Bottom(4);
    AddButton(answers, "Decline", "$$terms_decline", EButton::secondary).Width(220).OnClick(dialog, [] {
      Service<Device>().Quit();
    });
    // Only the first click counts, so a second one during the closing animation cannot start
    // Accept again.
    AddButton(answers, "Agree", "$$terms_agree")->Clicked().First().Subscribe(dialog, [&dialog] {
      Spawn(dialog, dialog.Accept());
    });
  };
  return parent.Instantiate("TermsDialog", build).Require<ConfirmTermsOfServiceDialog>();
}

void ConfirmTermsOfServiceDialog::GoToTermsOfService() {
  WebPages::Open(WebPages::Instance().termsOfService);
}

void ConfirmTermsOfServiceDialog::GoToPrivacyPolicy() { WebPages::Open(WebPages::Instance().privacyPolicy); }

void ConfirmTermsOfServiceDialog::Awake() {
  // Starts clear, so that the backdrop fades in from nothing to 0.8.
  bg.SetAlpha(0);
  TweenAlpha(bg, 0.8f, POP_SECONDS);
  PopIn(root);
}

Task<> ConfirmTermsOfServiceDialog::Accept() {
  SaveData::Data().HasConfirmedTermsOfService() = true;
  // Attempted before the animation, so that keeping the consent does not depend on the dialog
  // getting to the end of its closing.
  SaveData::TrySaveMain();
  // Not awaited, so it runs alongside the backdrop's fade, whose end decides when the dialog goes.
  PopOut(root);
  co_await TweenAlpha(bg, 0, POP_SECONDS);
  GetNode().Destroy();
  onExit.Emit();
}

}  // namespace Chainkeep
