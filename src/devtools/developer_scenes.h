#pragma once

namespace Chainkeep {

class Scenes;

/// Registers the scenes that only chainkeep-dev has, for its --scene option. In a debug build, start-up
/// then loads the debug layer too.
void RegisterDeveloperScenes(Scenes& scenes);

}  // namespace Chainkeep
