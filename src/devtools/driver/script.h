#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>

#include "devtools/driver/driver.h"

namespace Chainkeep {

using SaveScreenshot = std::function<void(const std::filesystem::path&)>;

/// Runs the commands of docs/driver.md, each as soon as its line has been read, up to `quit`, the end of the
/// input or the game's own quitting. The first that fails throws a DriverError which names its line.
void RunScript(Driver& driver, std::istream& commands, std::ostream& output,
               const SaveScreenshot& saveScreenshot);

}  // namespace Chainkeep
