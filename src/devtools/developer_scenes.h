#pragma once

namespace Chainkeep {

class Scenes;

/// Registers the scenes that only chainkeep-dev has, for its --scene option.
void RegisterDeveloperScenes(Scenes& scenes);

}  // namespace Chainkeep
