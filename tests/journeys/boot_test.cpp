/*
 * Starts the game under good and bad conditions and checks what the player sees, when the start-up
 * goes on and what has been stored. Launch only prepares the game and the driver's frames carry it
 * forward, so a fault can be set on the backend between the two, while hooks on the boot plan go
 * into the options before the launch. The save tests damage the newest file, or swap the file
 * store under a running game and then step frames, because a requested save is written by a later
 * frame.
 */
#include <fstream>

#include "data/backend/backend_manager.h"
#include "data/text/tag_processor.h"
#include "journeys/shared_scenes_test.h"
#include "platform/audio/audio.h"
#include "platform/core/scenes.h"
#include "platform/storage/background_store.h"
#include "platform/storage/preferences.h"
#include "support/test_backend.h"

namespace Chainkeep {
namespace {

using testing::HasSubstr;
using StartUp = SharedScenesTest;

// The save of the game now running; read it anew after a restart, as the tests do, to see what was
// loaded.
SaveMainData& Data() { return SaveData::Data(); }

TEST_F(JourneyTest, TheWholeGameBootsBehindItsLogos) {
  Launch();
  // The first frame makes the studio's logo alone; the title and its cards come in the frames behind it.
  driver.Step();
  EXPECT_TRUE(driver.IsVisible("Studio/Logo"));
  EXPECT_EQ(World::Current().Root().Find("Title"), nullptr);
  // The logo must still stand after 1.5 seconds and be gone after 3 more; the title then has
  // another 3 to leave.
  driver.Wait(1.5f);
  EXPECT_TRUE(driver.IsVisible("Studio/Logo"));
  driver.Wait(3);
  EXPECT_FALSE(driver.IsVisible("Studio/Logo"));
  EXPECT_TRUE(driver.IsVisible("BootCanvas/Title/Logo"));
  driver.AwaitGone("BootCanvas/Title/Logo", 3);

  // The list comes from the boot plan itself, so a scene added there is checked here too.
  for (const auto& scene : Service<BootPlan>().loadScens)
    EXPECT_TRUE(Service<Scenes>().IsLoaded(scene)) << scene;
  EXPECT_TRUE(ServerClock::Instance().IsSet());
  EXPECT_EQ(Service<AchieveData>().towersClimbers.size(), 6);
  EXPECT_GT(SystemManager::Instance().LatestVersion(), 0);
  EXPECT_EQ(Service<Preferences>().GetString(SystemManager::BACKEND_ID_KEY), BackendManager::Instance().ID());
  EXPECT_FALSE(SaveData::Instance().NeedsBackup());
}

TEST_F(StartUp, AFailedLoginOrMissingStatisticsEndInADialogAndQuit) {
  // Ten seconds give the login time to fail. The device must not quit before the dialog is closed,
  // and the home must not have been entered at all.
  const auto expectDialogThenQuit = [&] {
    driver.Wait(10);
    EXPECT_EQ(driver.TextOf("CommonDialog/Message"), Tova::GetText("login_error"));
    EXPECT_FALSE(Service<Device>().IsQuitting());
    driver.Tap("CommonDialog/Close");
    driver.AwaitUntil([] { return Service<Device>().IsQuitting(); }, "quitting", 2);
    EXPECT_FALSE(Service<Scenes>().IsLoaded("Dialogs"));
    EXPECT_EQ(homeEntries, 0);
  };
  // These last until the test ends, because both launches below log errors.
  const ExpectedError noStatistics("/v1/title/data"), noLogin("/v1/login"), headlines("error lo");
  Launch();
  // The backend belongs to the launched game, so the fault can be set only after Launch, but still
  // before the first frame is stepped.
  game->Backend().SetFault("/v1/title/data", EFault::unreachable);
  expectDialogThenQuit();

  // Now the server cannot be reached at all, so the login itself fails and must end in the same
  // dialog.
  options.server = "http://127.0.0.1:1";
  Launch();
  expectDialogThenQuit();
}

TEST_F(StartUp, ScenesWaitUntilTheServerTimeHasComeOrFailed) {
  const ExpectedError error("/v1/time"), headline("error getting current time");
  Launch();
  // A silent server neither answers nor refuses, so the start-up has to give the request up by
  // itself: not within 7 seconds, but within the 60 allowed below.
  game->Backend().SetFault("/v1/time", EFault::silent);
  driver.Wait(7);
  EXPECT_FALSE(Service<Scenes>().IsLoaded("Dialogs"));
  EXPECT_TRUE(driver.IsVisible("Title/Logo"));
  driver.AwaitUntil([] { return SystemManager::Instance().IsBooted(); }, "the end of start-up", 60);
  EXPECT_EQ(homeEntries, 1);
}

TEST_F(StartUp, TheFirstScreenComesBeforeTheRestOfTheContent) {
  // The shared step is copied into the lambda before the new one replaces it, and it runs first so
  // that its settings do not override the one made here.
  options.prepare = [shared = options.prepare](Scenes& scenes) {
    shared(scenes);
    Service<BootPlan>().hasAllContent = [] { return false; };
  };
  Launch();
  // The content is never reported complete in this test, so reaching the end shows that the
  // start-up does not wait for it.
  driver.AwaitUntil([] { return SystemManager::Instance().IsBooted(); }, "the end of start-up", 10);
  EXPECT_EQ(homeEntries, 1);
}

TEST_F(StartUp, TheStudiosLogoStaysAloneUntilTheFirstScreensContentHasCome) {
  // A damaged save, whose screen needs the font, which is a part of that content.
  BootPastTutorials();
  SaveData::SaveMain();
  // The preference holds the number that ends the newest file's name, so only that file is spoilt.
  std::ofstream(dataDir.Path() / fmt::format("tonton{}", Service<Preferences>().GetInt("NEWEST_PANtonton")))
      << "rubbish";
  // Captured by reference, so that the test can open the gate while the game is running.
  bool hasFirstContent = false;
  options.prepare = [shared = options.prepare, &hasFirstContent](Scenes& scenes) {
    shared(scenes);
    Service<BootPlan>().hasFirstContent = [&hasFirstContent] { return hasFirstContent; };
  };
  // The boot that made the save may have entered the home already, so the end of the test compares
  // with this number.
  const int entered = homeEntries;
  Launch();
  driver.Wait(5);
  EXPECT_TRUE(driver.IsVisible("Studio/Logo"));
  EXPECT_EQ(World::Current().Root().Find("Title"), nullptr);
  EXPECT_EQ(World::Current().Root().Find("SaveError"), nullptr);
  EXPECT_EQ(Service<Audio>().Music(), "");
  EXPECT_FALSE(Service<Scenes>().IsLoaded("Dialogs"));
  // The login needs none of it and went on meanwhile.
  EXPECT_TRUE(ServerClock::Instance().IsSet());

  hasFirstContent = true;
  driver.Wait(1);
  EXPECT_TRUE(driver.IsVisible("SaveError"));
  EXPECT_EQ(Service<Audio>().Music(), "kalven_01_lose_and_home");
  driver.Wait(1.5f);
  EXPECT_FALSE(driver.IsVisible("Studio/Logo"));
  EXPECT_TRUE(driver.IsVisible("BootCanvas/Title/Logo"));
  Node& error = driver.Find("SaveError");
  // Later siblings are drawn in front, so the larger index puts the error over the title.
  EXPECT_GT(error.SiblingIndex(), error.Parent()->Find("Title")->SiblingIndex());
  driver.Tap("SaveError");
  // The start-up waits for the tap on the error before it goes on to the home.
  driver.AwaitUntil([] { return SystemManager::Instance().IsBooted(); }, "the end of start-up", 10);
  EXPECT_EQ(homeEntries, entered + 1);
}

TEST_F(StartUp, ChecksTheStoredRecord) {
  // Returns the experience and a preference together, which tells three outcomes apart: 7 and 1
  // when all is kept, 0 and 1 when only the record starts over, 0 and 0 when the preferences go as
  // well.
  const auto restartWith = [&](int installVersion, ETutorial finished) {
    BootPastTutorials([&](SaveMainData& save) {
      save.TotalExp() = 7;
      save.InstallVersion() = installVersion;
      save.TutorialFinished() = finished;
    });
    Service<Preferences>().SetInt("kept", 1);
    QuitAndRelaunch();
    return std::pair(Data().TotalExp(), Service<Preferences>().GetInt("kept"));
  };
  using enum ETutorial;
  // A player who has finished only the first battle starts over, while the preferences stay.
  EXPECT_EQ(restartWith(1000, firstBattle), std::pair(0, 1));
  EXPECT_EQ(restartWith(1000, tutorialFirstDungeonTry), std::pair(7, 1));
  EXPECT_FALSE(SaveData::Instance().HasTutorialFinished(tutorialEditCarryOnDeck));
  restartWith(1000, tutorialFirstDungeonTry | tutorialCardBoxTicket1);
  // Neither of these flags was stored: the finished card box tutorial brings them with it when the
  // record is loaded.
  EXPECT_TRUE(SaveData::Instance().HasTutorialFinished(playerLevelUp | tutorialEditCarryOnDeck));
  // The limit lies between 999 and 1000: the same progress that was kept above is lost with the
  // lower install version.
  EXPECT_EQ(restartWith(999, tutorialFirstDungeonTry), std::pair(0, 0));
}

TEST_F(StartUp, SavesOnRequestAndOnQuittingButNotWhenKilled) {
  BootPastTutorials();
  Data().TotalExp() = 1;
  SaveData::RequestSaveMain();
  // One frame carries out the request. The 2 set afterwards has no request behind it, so a start
  // without quitting finds the 1.
  driver.Step();
  Data().TotalExp() = 2;
  Boot();
  EXPECT_EQ(Data().TotalExp(), 1);
  Data().TotalExp() = 3;
  QuitAndReboot();
  EXPECT_EQ(Data().TotalExp(), 3);
}

TEST_F(StartUp, ADamagedSaveIsReportedUntilATapAndTheOlderOneServes) {
  BootPastTutorials([](SaveMainData& save) { save.TotalExp() = 5; });
  const std::string id = BackendManager::Instance().ID();
  // Saves once more, so that an older file with the same 5 lies behind the newest, which is then
  // spoilt.
  SaveData::SaveMain();
  const int newest = Service<Preferences>().GetInt("NEWEST_PANtonton");
  std::ofstream(dataDir.Path() / fmt::format("tonton{}", newest)) << "rubbish";

  Boot();
  driver.Wait(5);
  EXPECT_EQ(Data().TotalExp(), 5);
  EXPECT_THAT(driver.TextOf("SaveError/Text"), HasSubstr(id + "\n\n"));
  // Shown before the title was made, and still in front of it.
  Node& error = driver.Find("SaveError");
  const Node* title = error.Parent()->Find("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_GT(error.SiblingIndex(), title->SiblingIndex());
  driver.Tap("SaveError");
  driver.Step();
  // One frame after the tap the boot canvas is gone, so the tap was the last thing the start-up
  // waited for.
  EXPECT_EQ(World::Current().Root().Find("BootCanvas"), nullptr);
}

TEST_F(StartUp, AFullDiskKeepsTheRequestAndIsLoggedOnce) {
  BootPastTutorials();
  const ExpectedError error("No space left");
  Service<SaveFileStore>().Open(std::make_shared<FullDisk>());
  SaveData::RequestSaveMain();
  // Over these ten frames the request must stay set, while the failure is logged a single time.
  driver.Step(10);
  EXPECT_TRUE(SaveData::IsRequestSaveMain());
  EXPECT_EQ(error.Count(), 1);

  // With room again, the request that was kept is served in one frame without being made anew.
  Service<SaveFileStore>().Open(std::make_shared<MemoryFiles>());
  driver.Step();
  EXPECT_FALSE(SaveData::IsRequestSaveMain());
}

/// Files whose durable writes are stored after they return, as a page's are, by stores that the test
/// completes or refuses.
struct StoredLater : MemoryFiles, IBackgroundStore {
  // A folder sync also asks for a store, so it takes a number of its own.
  void SyncFolder() override { Store(); }
  // Hands out rising numbers, 1 and then 2, by which a write can later be matched with what was
  // stored or refused.
  std::uint64_t Store() override { return ++progress.asked; }
  StoreProgress Progress() const override { return progress; }

  // Open to the test, which plays the background side by setting the stored and refused numbers.
  StoreProgress progress;
};

TEST_F(StartUp, ASaveStoredInTheBackgroundFailsIfItsStoreIsRefusedAndCountsOnlyOnceStored) {
  BootPastTutorials();
  const ExpectedError error("the storage is full");
  const auto files = std::make_shared<StoredLater>();
  // The same object serves as the files and as their background store, so its numbers cover the
  // writes made here.
  Service<SaveFileStore>().Open(files, files);
  SaveData::RequestSaveMain();
  driver.Step();
  // The request is cleared when the write returns, although nothing has been stored yet.
  EXPECT_FALSE(SaveData::IsRequestSaveMain());

  // Refuses all that has been asked for so far; writes asked for later get higher numbers and are
  // not touched by it.
  files->progress.refused = files->progress.asked;
  files->progress.reason = "Cannot store your files: the storage is full";
  files->progress.code = std::make_error_code(std::errc::no_space_on_device);
  driver.Wait(1);
  driver.Expect("CommonDialog/Message", GetTextWith("save_failed", Tova::GetText("save_failed_full")));
  driver.Tap("CommonDialog/Close");
  // Written again at once; it works again only once that write is stored.
  driver.Wait(2);
  EXPECT_FALSE(SaveData::IsRequestSaveMain());
  // A higher number asked for shows that the game has written again since the refusal. It is still
  // unstored, so no recovery may be announced yet.
  EXPECT_GT(files->progress.asked, files->progress.refused);
  EXPECT_FALSE(driver.IsVisible("CommonDialog/Message"));

  files->progress.stored = files->progress.asked;
  driver.Wait(1);
  driver.Expect("CommonDialog/Message", Tova::GetText("save_recovered"));
  EXPECT_EQ(error.Count(), 1);
}

TEST_F(StartUp, ThePlayerIsToldOnceThatProgressCannotBeSavedAndOnceThatItCanAgain) {
  BootPastTutorials();
  const ExpectedError error("No space left");
  Service<SaveFileStore>().Open(std::make_shared<FullDisk>());
  SaveData::RequestSaveMain();
  driver.Wait(1);
  driver.Expect("CommonDialog/Message", GetTextWith("save_failed", Tova::GetText("save_failed_full")));
  driver.Tap("CommonDialog/Close");
  // The disk is still full and the request still open, but the dialog must not come a second time.
  driver.Wait(2);
  EXPECT_FALSE(driver.IsVisible("CommonDialog/Message"));
  EXPECT_TRUE(SaveData::IsRequestSaveMain());

  Service<SaveFileStore>().Open(std::make_shared<MemoryFiles>());
  driver.Wait(1);
  driver.Expect("CommonDialog/Message", Tova::GetText("save_recovered"));
  EXPECT_FALSE(SaveData::IsRequestSaveMain());
}

}  // namespace
}  // namespace Chainkeep
