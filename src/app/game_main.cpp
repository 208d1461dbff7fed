#include "app/command_line.h"

int main(int argc, char** argv) {
  using namespace Chainkeep;
#ifdef __EMSCRIPTEN__
  // The browser calls the game once a frame after main has returned, for as long as the page is open.
  const auto run = [](const CommandLine& line) { (new Game(line.game))->Run(); };
#else
  const auto run = [](const CommandLine& line) { Game(line.game).Run(); };
#endif
  return RunProgram({.name = "chainkeep", .run = run}, argc, argv);
}
