/*
 * Builds the offer's window as a tree of nodes, then hands references to the pieces to
 * ConfirmAdRewardDialog, which fills them in for each offer. The scene builder puts that window on
 * the common dialog's layer and adds the two components that load and show the videos.
 */
#include "data/dialogs/common_dialog_layout.h"
#include "framework/ads/mediation_ad_listener.h"
#include "framework/widgets/slide_number_effect_controller.h"
#include "services/ads/confirm_ad_reward_dialog.h"
#include "services/ads/reward_ad_manager.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

constexpr float BUTTON_WIDTH = 264;

// Returns the seconds label, not the display. The dialog hides the rim, face and rays through the
// label's parent, so the label must stay a direct child of this node.
Label& AddCountDown(Node& window) {
  Node& display = AddNode(window, "CountDown").Height(190);
  AddRays(display).Size(300);
  AddPicture(display, "Rim", "ui/circle").Size(164).Tint(Theme::OUTLINE);
  AddPicture(display, "Face", "ui/circle").Size(150).Tint(Theme::RED);
  return AddLabel(display, "Seconds", {}, Theme::Outlined(96)).Width(150).At(0, 4).OneLine();
}

Label& AddAllowance(Node& button) {
  return AddLabel(button, "Count", {}, Theme::INK_SMALL).Wide().Bottom(-34);
}

void AddConfirmAdRewardDialog(Node& layer) {
  DialogFrame& frame = AddDialogFrame(layer, "ConfirmAdRewardDialog");
  Node& window = frame.Panel();
  Label& title = AddRibbon(window, "Title", {}).Top(-36).Floating();
  const auto close = AddCloseButton(window).TopRight(-18, -22).Floating().Sound("");
  Label& message = AddLabel(window, "Message", {}, Theme::Inked(30)).AutoHeight();
  Label& countDown = AddCountDown(window);

  const auto purse = AddRow(window, "Purse", {.spacing = 24}).Height(52);
  AddLabel(purse, "Caption", "$$ad_dialog_owned", Theme::Inked(26)).AutoWidth();
  // The gold icon here and on the pay button, like its price of 0, only fills the place until
  // Begin sets those of the offer.
  const auto amount = AddCounter(purse, "Amount", "icons/gold");
  auto& counter = *amount.With<Tova::SlideNumberEffectController>(*amount);
  counter.enableScaleAnim = false;

  const auto buttons = AddRow(window, "Buttons", {.spacing = 24, .align = Anchor::TOP}).Height(124);
  const auto pay = AddPriceButton(buttons, "Pay", "icons/gold", "0").Width(BUTTON_WIDTH);
  const auto video = AddButton(buttons, "Video", "icons/video", "$$ad_dialog_watch").Width(BUTTON_WIDTH);

  // Parts holds references, so each widget must exist by now and live as long as the dialog. The
  // purse's icon is found by its node name, Icon, and renaming that child would break the lookup.
  auto& dialog = frame.GetNode().Add<ConfirmAdRewardDialog>(ConfirmAdRewardDialog::Parts{
      .frame = frame,
      .titleText = title,
      .contentText = message,
      .countAdRewardText = AddAllowance(video),
      .countPropertyRewardText = AddAllowance(pay),
      .propertyPriceText = pay->GetLabel(),
      .adButton = video,
      .propertyButton = pay,
      .countDownText = countDown,
      .propertyImage = pay->Icon(),
      .currentPropertyImage = amount.GetNode().Find("Icon")->Require<Image>(),
      .currentPropertyAmount = counter,
  });
  close.OnClick(dialog, [&dialog] { dialog.Exit(); });
}

}  // namespace

void BuildOverlayDialogScene(Node& scene) {
  AddConfirmAdRewardDialog(BuildCommonDialog(scene));
  // The dialog reaches RewardAdManager, and that the listener, through Instance(), so both have to
  // be in place before an offer is opened: Enter already asks whether a video is ready.
  scene.Add<Tova::MediationAdListener>(Tova::MediationAdListener::Settings{.isEnableBanner = false});
  scene.Add<RewardAdManager>();
}

}  // namespace Chainkeep
