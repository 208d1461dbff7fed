/*
 * Runs one offer at a time, answered by a watched video or by a payment. Set and SetCountDown both
 * go through Begin, which stores the callbacks and renews offer, the lifetime that the count-down
 * and late replies are tied to. A press leads to RewardAdManager or to a spend, whose reply checks
 * a handle to offer before it touches the dialog's state. Taking rewardCallback out uses up the
 * answer, and Exit then tells exitCallback whether there was a reward.
 */
#include "services/ads/confirm_ad_reward_dialog.h"

#include "data/dialogs/common_dialog_manager.h"
#include "data/dialogs/dialog_frame.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "framework/core/component_extentions.h"
#include "framework/core/message_database.h"
#include "framework/widgets/slide_number_effect_controller.h"
#include "platform/core/timers.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/ads/reward_ad_manager.h"
#include "services/economy/diamond_manager.h"

namespace Chainkeep {
namespace {

void ShowPurchaseFailed() {
  CommonDialogManager& dialog = CommonDialogManager::Instance();
  dialog.SetDialog(Tova::GetText("purchase_failed"));
  dialog.EnterOkDialog();
}

void ShowAllowance(Label& text, int left, int maximum) {
  text.GetNode().SetActive(maximum > 0);
  text.SetText(fmt::format("({}/{})", left, maximum));
}

}  // namespace

void ConfirmAdRewardDialog::doAwake() {
  parts.adButton.Clicked().Subscribe(*this, [this] { AdButtonCallback(); });
  parts.propertyButton.Clicked().Subscribe(*this, [this] { CoinButtonCallback(); });
  parts.frame.Back().Subscribe(*this, [this] { OnBack(); });
}

void ConfirmAdRewardDialog::Set(std::string title, std::string message, int countAdReward, int maxAdReward,
                                EPayWith payWith, int countPropertyReward, int maxPropertyReward,
                                RewardCallback onReward) {
  Begin(std::move(title), payWith, std::move(onReward), {});
  parts.contentText.SetText(std::move(message));
  ShowAllowance(parts.countAdRewardText, countAdReward, maxAdReward);
  ShowAllowance(parts.countPropertyRewardText, countPropertyReward, maxPropertyReward);
  parts.adButton.SetInteractable(countAdReward > 0);
  // Begin has already set this button by the player's balance, so this may switch it off but must
  // not switch it on. With 0 of 3 uses left it is off however much the player owns; with a maximum
  // of 0 the balance alone decides.
  if (maxPropertyReward > 0 && countPropertyReward < 1) parts.propertyButton.SetInteractable(false);
  ShowCountDown(false);
}

void ConfirmAdRewardDialog::SetCountDown(std::string title, int count, RewardCallback onReward,
                                         ExitCallback onExit) {
  Begin(std::move(title), EPayWith::gold, std::move(onReward), std::move(onExit));
  ShowAllowance(parts.countAdRewardText, 0, 0);
  ShowAllowance(parts.countPropertyRewardText, 0, 0);
  parts.adButton.SetInteractable(true);
  ShowCountDown(true);
  // Spawned under offer, so closing or replacing the offer stops the count. The subscription is
  // kept for a button press, which stops the count but leaves the offer open.
  countDownDisposer = Spawn(offer, CountDown(count));
}

void ConfirmAdRewardDialog::Begin(std::string title, EPayWith payWith, RewardCallback onReward,
                                  ExitCallback onExit) {
  offer.Renew();
  rewardCallback = std::move(onReward);
  exitCallback = std::move(onExit);
  property = payWith;
  isRewarded = false;

  const bool isGold = property == EPayWith::gold;
  const int price = Price();
  parts.titleText.SetText(std::move(title));
  parts.propertyPriceText.SetText(std::to_string(price));
  parts.propertyButton.SetInteractable(PropertyTotal() >= price);
  parts.currentPropertyAmount.SetNumber(PropertyTotal());
  for (Image* icon : {&parts.propertyImage, &parts.currentPropertyImage}) {
    icon->SetSprite(
        Parameters::Instance().GetPropertyIcon(isGold ? EUserProperty::gold : EUserProperty::diamond));
  }
}

void ConfirmAdRewardDialog::ShowCountDown(bool show) {
  parts.contentText.GetNode().SetActive(!show);
  parts.countDownText.GetNode().Parent()->SetActive(show);
}

int ConfirmAdRewardDialog::Price() const {
  return property == EPayWith::gold ? NUM_COINS_FOR_AD_REWARD : NUM_DIAMONDS_FOR_AD_REWARD;
}

int ConfirmAdRewardDialog::PropertyTotal() const {
  SaveMainData& save = SaveData::Data();
  return (property == EPayWith::gold ? save.Golds() : save.Diamonds()).TotalNum();
}

// A count of 3 shows 3, 2, 1 and 0, and closes as soon as 0 is set. A count of 0 or less goes
// straight to Exit, which comes last because it renews the lifetime this task runs under.
Task<> ConfirmAdRewardDialog::CountDown(int count) {
  parts.countDownText.SetText(std::to_string(count));
  while (count > 0) {
    co_await Delay(1);
    Tova::PlaySe("countDown");
    parts.countDownText.SetText(std::to_string(--count));
  }
  Log::Info("Count Down Observable ended.");
  Exit();
}

void ConfirmAdRewardDialog::Enter() {
  parts.frame.Open();
  parts.adButton.GetNode().SetActive(RewardAdManager::Instance().IsAdReady());
}

bool ConfirmAdRewardDialog::IsOpen() const { return parts.frame.IsOpen(); }

// The exit callback is moved out and run last, with the frame closed and the old state cleared, so
// it can set up another offer without this call wiping it.
void ConfirmAdRewardDialog::Exit() {
  if (!IsOpen()) return;
  Tova::PlaySe("slide");
  offer.Renew();
  rewardCallback = {};
  parts.frame.Close();
  if (const ExitCallback onExit = std::exchange(exitCallback, {})) onExit(isRewarded);
}

// The count stops so that it cannot close the offer during the video. The reward callback stays in
// place until the video pays, so one that was not watched to its end leaves the answer open.
void ConfirmAdRewardDialog::AdButtonCallback() {
  countDownDisposer.Dispose();
  if (!rewardCallback) return;
  RewardAdManager::Instance().ShowRewardedVideo([this, sameOffer = Handle(offer)] {
    if (!sameOffer || !rewardCallback) return;
    Reward(false);
    adWatched.Emit();
    Exit();
  });
}

void ConfirmAdRewardDialog::CoinButtonCallback() {
  countDownDisposer.Dispose();
  if (!rewardCallback) return;
  // The answer is taken now, so that no second press pays again while a spend is under way.
  const RewardCallback grant = std::exchange(rewardCallback, {});
  // The grant comes before the handle checks, because a paid price is owed even if the dialog is
  // gone or shows another offer. The reward flag and the closing belong to this offer alone, so
  // they wait for the second check.
  const auto spent = [grant, self = Handle(*this), sameOffer = Handle(offer)] {
    grant(true);
    if (!self) return;
    self->propertyConsumed.Emit();
    if (!sameOffer) return;
    self->isRewarded = true;
    self->parts.currentPropertyAmount.SlideToNumber(self->PropertyTotal());
    DelayReal(0.2f).Subscribe(self->offer, [self] { self->Exit(); });
  };
  const auto refused = [self = Handle(*this), sameOffer = Handle(offer)] {
    if (self && sameOffer) self->Exit();
  };
  SaveMainData& save = SaveData::Data();
  const int price = Price();
  // Checked again although Begin disables the button, since the balance may have changed while the
  // offer was open.
  if (PropertyTotal() < price) {
    refused();
    ShowPurchaseFailed();
  } else if (property == EPayWith::gold) {
    save.Golds().Consume(price);
    spent();
    SaveData::RequestSaveMain();
  } else {
    // What the answer grants is saved with the spend. A refusal by the backend has its own message.
    DiamondManager::Instance().ConsumeAsync(price, spent, [refused](const std::string&) { refused(); });
  }
}

// Callers first check that rewardCallback is set, as calling an empty std::function throws. The
// flag is set before the call, so an Exit from inside the callback already reports the reward.
void ConfirmAdRewardDialog::Reward(bool paid) {
  isRewarded = true;
  std::exchange(rewardCallback, {})(paid);
}

}  // namespace Chainkeep
