#include "home/entry/first_entry.h"

#include "collection/collection_home.h"
#include "collection/fighters/collection_tutorial.h"
#include "data/boot/system_manager.h"
#include "data/dialogs/common_dialog_manager.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "dungeon/finish/end_lesson.h"
#include "dungeon/run/run_launcher.h"
#include "framework/core/config.h"
#include "framework/core/message_database.h"
#include "home/entry/confirm_terms_of_service_dialog.h"
#include "home/entry/tutorial_skip.h"
#include "home/mode_bar/mode_select_overlay_scene_manager.h"
#include "home/world/world_scene_manager.h"
#include "services/loading/loading_scene_manager.h"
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
  // Either answer leads off the home screen, into content that may still be on its way.
  const auto answer = [&dialog](void (*action)()) {
    return [&dialog, action] {
      dialog.ExitDialog();
      Spawn(WorldSceneManager::Instance(), [action]() -> Task<> {
        co_await AwaitAllContent();
        action();
      });
    };
  };
  dialog.StartYesButtonScaleAnimation();
  dialog.SetExitCompleteCallback([&dialog] { dialog.SetDefaultButtonSize(); });
  dialog.SetDialog(Tova::GetText("watch_tutorial"), answer(PointAtGoButton), answer(SkipTutorial));
  dialog.EnterYesNoDialog();
}

/// A game that ended between the first dungeon's record and the lesson back home kept the dungeon but not
/// the lesson, nor the tickets that it gives for the first box: without them the first box cannot be opened
/// and the lessons that follow it never come.
bool IsTicketLessonLeftOver() {
  return SaveData::Instance().HasTutorialFinished(ETutorial::tutorialFirstDungeonTry) &&
         !SaveData::Instance().HasTutorialFinished(ETutorial::tutorialCardBoxTicket1);
}

/// One that ended after the player's level-up and before the carry-on deck was edited points at the
/// collection's tab again, as the box screen did as it closed: nothing else leads back to that lesson.
void PointAtCollection() {
  TutorialSceneManager& overlay = TutorialSceneManager::Instance();
  overlay.Show("tutorial_edit_carryon_deck0", Service<ICollectionHome>().TabButton(EHomeMode::cardInfo),
               ETutorialMessagePos::Center, true);
  overlay.Enter(false);
}

}  // namespace

Task<> AskFirstEntryQuestions() {
  if (!SaveData::Data().HasConfirmedTermsOfService())
    co_await ConfirmTermsOfServiceDialog::Create(PopUpRoot::Parent()).OnExitObservable();

  if (NewVersionExists()) co_return DemandUpdate();
  if (!SaveData::Instance().HasTutorialFinished(ETutorial::gotoFirstDungeon)) co_return OfferTutorial();

  // Everything from here leads off the home screen, into content that may still be on its way.
  co_await AwaitAllContent();
  if (SaveData::HasContinueNormalDungeonData() || SaveData::HasContinueEveryonesTowerData()) {
    RunLauncher::Instance().AskToContinue();
  } else if (IsTicketLessonLeftOver()) {
    co_await PlayEndLesson(false);
  } else if (CollectionTutorial::IsDue()) {
    PointAtCollection();
  }
}

}  // namespace Chainkeep
