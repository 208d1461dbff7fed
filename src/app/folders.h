#pragma once

#include <filesystem>

namespace Chainkeep {

/// The content beside the running program: ../content in a build tree, ../share/chainkeep once installed.
/// Throws if there is none.
std::filesystem::path FindContentDir();

/// $XDG_DATA_HOME/chainkeep. Throws if the environment names no home.
std::filesystem::path DefaultDataDir();

}  // namespace Chainkeep
