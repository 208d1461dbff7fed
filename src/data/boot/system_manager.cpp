#include "data/boot/system_manager.h"

#include "data/backend/backend_manager.h"
#include "data/backend/paid_diamonds.h"
#include "data/dialogs/common_dialog_manager.h"
#include "data/dialogs/dialog_frame.h"
#include "data/save/save_data.h"
#include "framework/sound/sound_manager.h"
#include "platform/core/frame_clock.h"
#include "platform/core/scenes.h"
#include "platform/core/timers.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"

namespace Chainkeep {
namespace {

/// A line for the player on why the record cannot be written.
std::string WhySavingFails(const StorageError& error) {
  const std::error_code code = error.Code();
  if (code == std::errc::no_space_on_device || code == std::errc::file_too_large) {
    return Tova::GetText("save_failed_full");
  }
  if (code == std::errc::read_only_file_system || code == std::errc::permission_denied ||
      code == std::errc::operation_not_permitted) {
    return Tova::GetText("save_failed_read_only");
  }
  return Tova::GetText("save_failed_other");
}

/// Until what the title and the first screens read is there (BootPlan::hasFirstContent).
Stream<> AwaitFirstContent() {
  return WaitUntil([] { return Service<BootPlan>().HasFirstContent(); });
}

}  // namespace

void SystemManager::doAwake() {
  Spawn(*this, parts.bootAnimation.Play([this] {
    logosEnded = true;
    RemoveCanvasIfDone();
  }));

  SaveData::OnFailed().First().Subscribe(*this, [this](const std::string& reason) {
    Spawn(*this, [this, reason]() -> Task<> {
      co_await AwaitFirstContent();
      ShowSaveError(reason);
    });
  });
  LoadSaveData();
  World::Current().On(EPhase::save).Subscribe(*this, SaveData::TrySettle);
  World::Current()
      .On(EPhase::save)
      .Where(SaveData::IsRequestSaveMain)
      .Subscribe(*this, SaveData::TrySaveMain);
  Service<Device>().Quitting().Subscribe(*this, SaveData::TrySaveMain);
  SaveData::OnWriteFailing().Subscribe(*this, [this](const StorageError& error) {
    PrepareTexts();
    saveNotice.Renew();
    Spawn(saveNotice, TellOfSaving(GetTextWith("save_failed", WhySavingFails(error)), true));
  });
  SaveData::OnWriteRecovered().Subscribe(*this, [this] {
    PrepareTexts();
    saveNotice.Renew();
    // Nothing was lost if the player has not been told yet.
    if (std::exchange(isToldSavingFails, false)) {
      Spawn(saveNotice, TellOfSaving(Tova::GetText("save_recovered"), false));
    }
  });

  // The first frame shows the logo as soon as the window and its picture are there; the texts and the login
  // come with the second, and the music and the scenes once the first screens' content is there too. (In a
  // page the backend runs in the same thread, within the frame that asks.)
  Spawn(*this, [this]() -> Task<> {
    co_await WaitUntil([] { return Time::Frame() > 1; });
    PrepareTexts();
    const Task<> loggedIn = LogIn();
    co_await AwaitFirstContent();
    Tova::SoundManager::Instance().PlayBgm("kalven_01_lose_and_home", HOME_BGM_START_TIME);
    co_await loggedIn;
  });
}

Task<> SystemManager::TellOfSaving(std::string message, bool isFailure) {
  // The shared dialog exists once its scene has loaded, and another question is let be.
  co_await WaitUntil([] {
    const CommonDialogManager* dialog = CommonDialogManager::FindInstance();
    return dialog && !dialog->IsOpen();
  });
  isToldSavingFails = isFailure;
  CommonDialogManager& dialog = CommonDialogManager::Instance();
  dialog.SetDialog(std::move(message));
  dialog.EnterOkDialog();
}

void SystemManager::LoadSaveData() {
  SaveData& save = SaveData::Instance();
  SaveData::LoadMain();
  if (SaveData::Data().InstallVersion() < OLDEST_INSTALL_VERSION) {
    SaveData::DeleteAllData();
    save.Initialize();
  }
  // The first lessons cannot be resumed half-way: that player starts over.
  if (!save.HasTutorialFinished(ETutorial::tutorialFirstDungeonTry)) save.Initialize();
  if (save.HasTutorialFinished(ETutorial::tutorialCardBoxTicket1) &&
      !save.HasTutorialFinished(ETutorial::playerLevelUp)) {
    save.SetSoulTutorialsFinished();
  }
  if (const auto& prepare = Service<BootPlan>().prepareRecord) prepare();
}

void SystemManager::PrepareTexts() {
  if (!std::exchange(areTextsPrepared, true))
    Tova::MessageDatabase::Instance().Init(&TagProcessor::Instance());
}

void SystemManager::ShowSaveError(const std::string& reason) {
  PrepareTexts();
  const ErrorScreen made = parts.makeErrorScreen();
  errorScreen = made.screen;
  made.text.SetText(Service<Preferences>().GetString(BACKEND_ID_KEY) + "\n\n" + reason);
  made.screen.SetActive(true);
  made.screen.Require<ClickArea>().Clicked().Subscribe(*this, [this] {
    errorScreen->SetActive(false);
    RemoveCanvasIfDone();
  });
}

void SystemManager::RemoveCanvasIfDone() {
  if (logosEnded && !(errorScreen && errorScreen->IsActive())) parts.canvas.Destroy();
}

Task<> SystemManager::LogIn() {
  BackendManager& backend = BackendManager::Instance();
  const bool loggedIn = co_await FromCallback<bool>([&](auto answer) {
    backend.LogIn(true, [answer] { answer(true); }, [answer](const BackendError&) { answer(false); });
  });
  if (!loggedIn) co_return co_await OnBackendError();
  Log::Info("Logged in to the backend");
  PaidDiamonds::Settle();

  if (SaveData::Instance().NeedsBackup()) SaveData::Instance().SaveBackup();
  const Task<> clockSet = InitTime();
  const Task<bool> statsFetched = FetchStats();
  backend.AskLatestVersion(
      [self = Handle(*this)](int version) {
        if (self) self->latestVersion = version;
      },
      [](const BackendError& error) { Log::Warning("{}", error.Report()); });
  Preferences& preferences = Service<Preferences>();
  if (preferences.GetString(BACKEND_ID_KEY).empty()) preferences.SetString(BACKEND_ID_KEY, backend.ID());

  if (!co_await statsFetched) co_return co_await OnBackendError();
  // A screen that woke before the answer would settle the daily reset by the device's clock.
  co_await clockSet;
  co_await AwaitFirstContent();
  co_await LoadAsyncScene();
}

Task<> SystemManager::InitTime() {
  using Answer = std::optional<UtcTime>;
  const Answer time = co_await FromCallback<Answer>([](auto answer) {
    BackendManager::Instance().GetCurrentTime(answer, [answer](const BackendError&) { answer({}); });
  });
  if (time) ServerClock::Instance().Set(*time);
}

Task<bool> SystemManager::FetchStats() {
  using Answer = std::optional<AchieveData>;
  const Answer stats = co_await FromCallback<Answer>([](auto answer) {
    BackendManager::Instance().GetAchieveData(answer, [answer](const BackendError&) { answer({}); });
  });
  if (stats) Service<AchieveData>() = *stats;
  co_return stats.has_value();
}

Task<> SystemManager::LoadAsyncScene() {
  const BootPlan& plan = Service<BootPlan>();
  Scenes& scenes = Service<Scenes>();
  for (const std::string& name : plan.loadScens) {
    if (!scenes.IsLoaded(name)) co_await scenes.LoadAsync(name);
  }
  co_await NextFrame();
  if (plan.enterHome) plan.enterHome();
  parts.bootAnimation.SetProceedFlag(true);
}

Task<> SystemManager::OnBackendError() {
  co_await AwaitFirstContent();
  Node& layer =
      *parts.canvas.Instantiate("Dialogs", parts.overlayDialogTemplate).Find(DialogLayer::LAYER_NAME);
  layer.Require<Canvas>().SetDrawOrder({});  // As a part of the boot canvas it is in front of the logos.
  CommonDialogManager& dialog = *layer.GetInChildren<CommonDialogManager>();
  co_await Delay(0.1f);
  dialog.SetExitCompleteCallback([] { Service<Device>().Quit(); });
  dialog.SetDialog(Tova::GetText("login_error"), {}, {});
  dialog.EnterOkDialog();
}

}  // namespace Chainkeep
