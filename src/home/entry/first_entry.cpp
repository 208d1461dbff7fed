#include "home/entry/first_entry.h"

#include "data/boot/system_manager.h"
#include "data/dialogs/common_dialog_manager.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "dungeon/run/run_launcher.h"
#include "framework/core/config.h"
#include "framework/core/message_database.h"
#include "home/entry/confirm_terms_of_service_dialog.h"
#include "home/entry/tutorial_skip.h"
#include "home/mode_bar/mode_select_overlay_scene_manager.h"
#include "home/world/world_scene_manager.h"
#include "services/pop_up_root.h"
#include "services/web_pages.h"

namespace Chainkeep {
namespace {

bool NewVersionExists() {
  return CurrentBundleVersion::versionInt < SystemManager::Instance().LatestVersion();
}

void DemandUpdate() {
  CommonDialogManager& dialog = CommonDialogManager::Instance();
  const auto update = [&dialog] {
    dialog.ExitDialog();
    WebPages::Open(WebPages::Instance().store);
    Service<Device>().Quit();
  };
  dialog.SetDialog(Tova::GetText("ask_new_version"), update, {});
  dialog.EnterYesDialog();
}

void PointAtGoButton() {
  TutorialSceneManager& overlay = TutorialSceneManager::Instance();
  overlay.Enter(false);
  overlay.Show("tutorial_go_to_tower", WorldSceneManager::Instance().StartButtonRect());
}

void SkipTutorial() {
  GrantTutorialRewards();
  auto& bar = ModeSelectOverlaySceneManager::Instance();
  bar.InvalidatePlayerLevel();
  bar.InvalidatePropertyTexts(true);
  WorldSceneManager::Instance().UpdateDungeon();
  Service<ICollectionHome>().UpdateStoreLineup();
  SaveData::TrySaveMain();
}

void OfferTutorial() {
  CommonDialogManager& dialog = CommonDialogManager::Instance();
  const auto answer = [&dialog](void (*action)()) {
    return [&dialog, action] {
      action();
      dialog.ExitDialog();
    };
  };
  dialog.StartYesButtonScaleAnimation();
  dialog.SetExitCompleteCallback([&dialog] { dialog.SetDefaultButtonSize(); });
  dialog.SetDialog(Tova::GetText("watch_tutorial"), answer(PointAtGoButton), answer(SkipTutorial));
  dialog.EnterYesNoDialog();
}

}  // namespace

Task<> AskFirstEntryQuestions() {
  if (!SaveData::Data().HasConfirmedTermsOfService())
    co_await ConfirmTermsOfServiceDialog::Create(PopUpRoot::Parent()).OnExitObservable();

  if (NewVersionExists()) {
    DemandUpdate();
  } else if (!SaveData::Instance().HasTutorialFinished(ETutorial::gotoFirstDungeon)) {
    OfferTutorial();
  } else {
    RunLauncher::Instance().AskToContinue();
  }
}

}  // namespace Chainkeep
