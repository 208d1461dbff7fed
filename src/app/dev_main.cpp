#include <fmt/ranges.h>

#include "app/command_line.h"
#include "devtools/developer_scenes.h"
#include "platform/core/scenes.h"

namespace Chainkeep {
namespace {

std::string SceneList() {
  World scratch;
  RegisterDeveloperScenes(scratch.Service<Scenes>());
  return fmt::format("Developer scenes: {}", fmt::join(scratch.Service<Scenes>().Names(), ", "));
}

void Run(CommandLine line) {
  line.game.prepare = RegisterDeveloperScenes;
  Game game(line.game);
  if (!line.script.empty()) throw std::runtime_error("this build has no driver to run scripts");
  game.Run();
}

}  // namespace
}  // namespace Chainkeep

int main(int argc, char** argv) {
  using namespace Chainkeep;
  return RunProgram(
      {.name = "chainkeep-dev", .hasDeveloperOptions = true, .helpFooter = SceneList(), .run = Run}, argc,
      argv);
}
