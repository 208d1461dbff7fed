/*
 * The developers' program: it adds the developer scenes to the game, hands them their settings,
 * and lets the game either run by itself or be stepped by a script. Failures leave Run as
 * exceptions, which RunProgram turns into a message and an exit code.
 */
#include <fstream>
#include <iostream>

#include <fmt/ranges.h>

#include "app/command_line.h"
#include "devtools/developer_scenes.h"
#include "devtools/driver/script.h"
#include "devtools/scene_setup.h"
#include "platform/core/scenes.h"
#include "platform/storage/file_layer.h"

namespace Chainkeep {
namespace {

// Runs on each start, before the arguments are read, because the names go into the help text. The
// scratch world serves only to collect them.
std::string SceneList() {
  World scratch;
  RegisterDeveloperScenes(scratch.Service<Scenes>());
  return fmt::format("Developer scenes: {}", fmt::join(scratch.Service<Scenes>().Names(), ", "));
}

DeveloperOptions OptionsOf(const CommandLine& line) {
  DeveloperOptions options{.isUnattended = line.game.headless && line.script.empty()};
  if (!line.config.empty()) options.config = ReadFile(line.config);
  if (!line.game.dataDir.empty()) options.outputDir = line.game.dataDir;
  return options;
}

void Run(CommandLine line) {
  std::ifstream file(line.script);
  const bool readsFile = !line.script.empty() && line.script != "-";
  if (readsFile && !file) throw std::runtime_error("cannot read the script " + line.script);

  // OptionsOf runs here, before the game is built; the lambda's body runs later, inside Game's
  // constructor, so the scene finds its settings when it loads.
  line.game.prepare = [options = OptionsOf(line)](Scenes& scenes) {
    Service<DeveloperOptions>() = options;
    RegisterDeveloperScenes(scenes);
  };
#ifdef __EMSCRIPTEN__
  // The browser calls the game once a frame after main has returned, so a script that steps the game itself
  // cannot run: a scene plays in the game's own frames instead.
  if (!line.script.empty()) throw std::runtime_error("--script needs the desktop's chainkeep-dev");
  (new Game(line.game))->Run();
#else
  Game game(line.game);
  if (line.script.empty()) {
    game.Run();
    if (Service<DeveloperOptions>().hasFailed) throw std::runtime_error("the simulation failed");
    return;
  }
  Driver driver([&] { game.Step(); });
  RunScript(driver, readsFile ? file : std::cin, std::cout, std::bind_front(&Game::SaveScreenshot, &game));
  // Game::Run quits by itself, but a script only steps the game, so unsaved preferences must be
  // flushed here.
  game.Quit();
#endif
}

}  // namespace
}  // namespace Chainkeep

int main(int argc, char** argv) {
  using namespace Chainkeep;
  return RunProgram(
      {.name = "chainkeep-dev", .hasDeveloperOptions = true, .helpFooter = SceneList(), .run = Run}, argc,
      argv);
}
