/*
 * Spends free diamonds first and asks the backend only for what they don't cover. Both paths share
 * one spend step and save after it, so a refusal leaves the balance as it was.
 */
#include "services/economy/diamond_manager.h"

#include "data/backend/paid_diamonds.h"
#include "data/dialogs/common_dialog_manager.h"
#include "data/save/save_data.h"
#include "framework/core/message_database.h"
#include "services/loading/loading_scene_manager.h"

namespace Chainkeep {

void DiamondManager::ConsumeAsync(int amount, std::function<void()> onSuccess,
                                  std::function<void(const std::string&)> onFailed) {
  const PayableProperty& diamonds = SaveData::Data().Diamonds();
  if (diamonds.TotalNum() < amount) {
    if (onFailed) onFailed("Lack of Diamonds");
    return;
  }
  // `onSuccess` is called without a check, so it must hold a function, while `onFailed` may be
  // empty.
  const auto spend = [amount, onSuccess = std::move(onSuccess)] {
    SaveData::Data().Diamonds().Consume(amount);
    onSuccess();
  };
  if (diamonds.FreeNum() >= amount) {
    spend();
    return SaveData::TrySaveMain();
  }

  LoadingSceneManager::Instance().Enter(0, LoadingSceneManager::EType::connecting);
  const auto settled = [spend] {
    spend();
    LoadingSceneManager::Instance().Exit();
    SaveData::TrySaveMain();
  };
  const auto refused = [onFailed = std::move(onFailed)](const BackendError& error) {
    LoadingSceneManager::Instance().Exit();
    CommonDialogManager& dialog = CommonDialogManager::Instance();
    dialog.SetDialog(Tova::GetText("purchase_failed") + "\n\n" + error.message);
    dialog.EnterOkDialog();
    if (onFailed) onFailed(error.message);
  };
  // With 30 free diamonds and a price of 50, the backend is asked for 20, but the spend step then
  // consumes the full 50.
  PaidDiamonds::Take(amount - diamonds.FreeNum(), settled, refused);
}

}  // namespace Chainkeep
