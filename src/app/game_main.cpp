#include "app/command_line.h"

int main(int argc, char** argv) {
  using namespace Chainkeep;
  return RunProgram({.name = "chainkeep", .run = [](const CommandLine& line) { Game(line.game).Run(); }},
                    argc, argv);
}
