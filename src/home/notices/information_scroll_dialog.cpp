/*
 * Fills one reusable dialog with a notice and lets the player collect its gift. Show starts a new
 * lifetime, on which the picture request, the button's handler and the delayed mark depend.
 * Whether a gift is paid is decided by ReceiveGift; the dialog shows the result and tells its
 * listeners.
 */
#include "home/notices/information_scroll_dialog.h"

#include "data/backend/backend_images_manager.h"
#include "data/dialogs/dialog_frame.h"
#include "data/popups/pop_motion.h"
#include "framework/core/component_extentions.h"
#include "home/notices/news_rules.h"
#include "home/notices/notice_picture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace Chainkeep {
namespace {

/// Seconds from the tap until the button gives way to the mark.
constexpr float RECEIVED_DELAY = 0.45f;

// Hides the whole counter, icon included, by way of the label's parent. A gift of 50 diamonds and
// no gold shows the diamond counter alone.
void ShowAmount(Label& counter, int amount) {
  counter.SetText(std::to_string(amount));
  counter.GetNode().Parent()->SetActive(amount > 0);
}

}  // namespace

void InformationScrollDialog::doAwake() {
  parts.frame.Back().Subscribe(*this, [this] { OnClickClose(); });
}

void InformationScrollDialog::Show(const News& news) {
  // Must come before SetGift, which subscribes to the button again. Otherwise the handler of the
  // former notice would still answer the tap.
  showing.Renew();
  parts.titleText.SetText(news.title);
  parts.bodyText.SetText(news.body);
  // Clears the former notice's picture, since the new one may come late or not at all.
  SetSprite({});
  SetGift(news);
  parts.frame.Open();
  parts.scroll.SetOffset(0);

  // A key made up of blanks counts as no picture.
  if (news.imageKey.find_first_not_of(" \t\r\n") == std::string::npos) return;
  BackendImagesManager::Instance().GetImage(news.imageKey,
                                            [dialog = Handle(*this, showing)](const Sprite& sprite) {
                                              if (dialog) dialog->SetSprite(sprite);
                                            });
}

void InformationScrollDialog::OnClickClose() {
  Tova::PlaySe("slide");
  parts.frame.Close();
}

void InformationScrollDialog::SetSprite(const Sprite& sprite) {
  ShowNoticePicture(parts.image, sprite, parts.scroll.GetNode().Size().x);
}

void InformationScrollDialog::SetGift(const News& news) {
  parts.gift.SetActive(news.HasGift());
  ShowAmount(parts.diamondText, news.giftDiamonds);
  ShowAmount(parts.goldText, news.giftGolds);
  ShowGiftWaiting(HasWaitingGift(news));

  parts.button.Clicked().Subscribe(showing, [this, news] {
    // The button stays up for another 0.45 seconds. A second tap in that time finds the gift
    // recorded as received and ends here, without a second payment or sound.
    if (!ReceiveGift(news)) return;
    Tova::PlaySe("coins");
    onGiftReceived.Emit();
    DelayedCall(showing, RECEIVED_DELAY, [this] {
      ShowGiftWaiting(false);
      PopIn(parts.receivedMark);
    });
  });
}

// Without a gift this turns the mark on too, but it stays unseen, because the gift node that holds
// it is inactive.
void InformationScrollDialog::ShowGiftWaiting(bool isWaiting) {
  parts.button.GetNode().SetActive(isWaiting);
  parts.receivedMark.SetActive(!isWaiting);
}

}  // namespace Chainkeep
