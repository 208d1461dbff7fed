#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/device.h"
#include "platform/core/world.h"
#include "platform/graphics/screen.h"

namespace Chainkeep {

class Display;
class Scenes;
class WindowLoop;
namespace Server {
class SteppedTransport;
}

struct GameOptions {
  /// Empty keeps the player's files in memory.
  std::filesystem::path dataDir;
  /// The shared backend's address. Empty runs the backend inside the game.
  std::string server;
  std::optional<ELanguage> language;
  Pixels size = Screen::DEFAULT_WINDOW_SIZE;

  bool isDebugBuild = false;
  /// No window and no sound, on a pretend machine whose clocks move with the frames, as fast as it is
  /// stepped.
  bool headless = false;
  /// Without one, a headless game starts from 0 and any other from a random seed.
  std::optional<int64_t> seed;
  std::optional<UtcTime> now;
  std::string scene = "Boot";
  /// Runs just before the first scene loads: the place to register more scenes or replace a service.
  std::function<void(Scenes&)> prepare;
  /// Changes the save record as soon as start-up has loaded it.
  std::function<void()> prepareRecord;
};

/// A `prepareRecord` for a player who has accepted the terms and finished every tutorial.
void SkipTutorials();
/// The same for one who is also past the first two card boxes, and can afford whatever is for sale.
void MakeWealthy();
/// The same for one who has cleared every dungeon, owns every fighter and is about to gain a level.
void MakeVeteran();
/// One who has just ended the first dungeon and is back home for the lessons there, with the run's tickets.
void EndFirstDungeon();

/// The whole game: a world with its services set up and its first scene loaded. Destroying it without Quit()
/// is like killing the process.
class Game {
 public:
  /// Throws, with a message fit for the player, if it cannot start.
  explicit Game(const GameOptions& options);
  ~Game();

  World& GetWorld() { return world; }
  /// The embedded backend of a headless game, for tests to work on. Throws for any other.
  Server::SteppedTransport& Backend() const;

  /// One frame. With a window it keeps to the wall clock.
  void Step();
  /// Steps until something asks the device to quit, and then quits.
  void Run();
  /// Saves what is unsaved.
  void Quit();
  /// Draws the present frame into a PNG file, also when headless.
  void SaveScreenshot(const std::filesystem::path& file);

 private:
  void OpenStorage(const GameOptions& options);
  void ConnectBackend(const GameOptions& options);
  void OpenWindow(Pixels size);

  World world;
  Server::SteppedTransport* steppedBackend = nullptr;
  std::unique_ptr<Display> display;
  std::unique_ptr<WindowLoop> windowLoop;
};

}  // namespace Chainkeep
