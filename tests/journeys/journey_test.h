#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "app/game.h"
#include "data/boot/system_manager.h"
#include "data/save/save_data.h"
#include "devtools/developer_scenes.h"
#include "devtools/driver/driver.h"
#include "platform/storage/save_file_store.h"
#include "support/expected_error.h"
#include "support/temp_dir.h"

namespace Chainkeep {

/// Open the SaveFileStore on this, and no save can be written.
struct FullDisk : MemoryFiles {
  void Write(const std::string&, std::string) override {
    throw StorageError("No space left", std::make_error_code(std::errc::no_space_on_device));
  }
};

/// The whole game, headless, on a data folder of its own. Change `options` if need be, and Launch().
class JourneyTest : public testing::Test {
 protected:
  /// Starts the game. One that is running is killed first, unless it was told to quit, and its clock carries
  /// on.
  void Launch() {
    if (game) options.now = Service<Device>().UtcNow();
    game.reset();
    std::optional<ExpectedError> noFileYet;
    if (options.scene == "Boot" && !HasSaveFile()) noFileYet.emplace("Load failed!!!");
    game.emplace(options);
  }

  /// Launches, and waits until the logos have gone.
  void Boot() {
    Launch();
    driver.AwaitUntil([] { return SystemManager::Instance().IsBooted(); }, "the end of start-up");
  }

  /// Boots as a player who has finished every tutorial. `prepare` may change the record further, before any
  /// screen has seen it. The record is saved, and later launches take it as they find it.
  void BootPastTutorials(const std::function<void(SaveMainData&)>& prepare = {}) {
    options.prepareRecord = [&] {
      SkipTutorials();
      if (prepare) prepare(SaveData::Data());
      SaveData::SaveMain();
    };
    Boot();
    options.prepareRecord = {};
  }

  void QuitAndRelaunch() {
    game->Quit();
    Launch();
  }

  void QuitAndReboot() {
    game->Quit();
    Boot();
  }

  /// Chooses these cards in the card picker, and confirms the choice.
  void PickCards(std::initializer_list<int> indexes) {
    for (const int index : indexes) driver.Tap(fmt::format("CardSelect/Card{}", index));
    driver.Tap("Ask/Yes");
  }

  bool HasSaveFile() const {
    return std::ranges::any_of(std::filesystem::directory_iterator(dataDir.Path()), [](const auto& file) {
      return file.path().stem() == "tonton0" || file.path().stem() == "tonton1";
    });
  }

  TempDir dataDir;
  GameOptions options{.dataDir = dataDir.Path(), .headless = true, .prepare = RegisterDeveloperScenes};
  std::optional<Game> game;
  Driver driver{[this] { game->Step(); }};
};

}  // namespace Chainkeep
