#pragma once

#include <functional>
#include <span>
#include <string>

#include "app/game.h"

namespace Chainkeep {

struct CommandLine {
  GameOptions game;
  /// A file of driver commands, or "-" for standard input.
  std::string script;
  /// A JSON file of settings for a developer scene.
  std::string config;
};

/// What tells the game's programs apart.
struct Program {
  std::string name;
  bool hasDeveloperOptions = false;
  /// Ends the text of --help.
  std::string helpFooter;
  std::function<void(CommandLine)> run;
};

/// Reads the arguments, runs the program and returns its exit code. Any failure is reported on standard
/// error.
int RunProgram(const Program& program, int argc, char** argv);

}  // namespace Chainkeep
