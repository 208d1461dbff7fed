#pragma once

#include <string>
#include <vector>

namespace Chainkeep::Tools {

/// Runs a program from the PATH, without a shell, and returns what it printed on either stream. Throws,
/// with that text, unless it succeeds.
std::string RunProgram(std::vector<std::string> command);

}  // namespace Chainkeep::Tools
