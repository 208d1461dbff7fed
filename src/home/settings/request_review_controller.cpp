/*
 * Shows a yes/no dialog whose answers both end in NeverAsk, which closes it and stores the flag
 * that makes later calls of AskToReview return false.
 */
#include "home/settings/request_review_controller.h"

#include "data/dialogs/common_dialog_manager.h"
#include "framework/core/message_database.h"
#include "platform/storage/preferences.h"
#include "services/web_pages.h"

namespace Chainkeep::RequestReviewController {
namespace {

constexpr std::string_view KEY = "isNeverReview";

void NeverAsk() {
  Service<Preferences>().SetInt(KEY, 1);
  CommonDialogManager::Instance().ExitDialog();
}

void GoToReview() {
  // Opening the page counts as the answer, whether or not a review is written there.
  WebPages::Open(WebPages::Instance().review);
  NeverAsk();
}

}  // namespace

bool AskToReview() {
  if (Service<Preferences>().GetInt(KEY) == 1) return false;
  CommonDialogManager& dialog = CommonDialogManager::Instance();
  dialog.SetDialog(Tova::GetText("ask_review"), GoToReview, NeverAsk);
  dialog.EnterYesNoDialog();
  return true;
}

}  // namespace Chainkeep::RequestReviewController
