#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "app/game.h"
#include "devtools/developer_scenes.h"
#include "devtools/driver/driver.h"
#include "support/expected_error.h"
#include "support/temp_dir.h"

namespace Chainkeep {

/// The whole game, headless, on a data folder of its own. Change `options` if need be, and Launch().
class JourneyTest : public testing::Test {
 protected:
  /// Starts the game. One that is running is killed first, unless it was told to quit, and its clock carries
  /// on.
  void Launch() {
    if (game) options.now = Service<Device>().UtcNow();
    game.reset();
    game.emplace(options);
  }

  void QuitAndRelaunch() {
    game->Quit();
    Launch();
  }

  TempDir dataDir;
  GameOptions options{.dataDir = dataDir.Path(), .headless = true, .prepare = RegisterDeveloperScenes};
  std::optional<Game> game;
  Driver driver{[this] { game->Step(); }};
};

}  // namespace Chainkeep
