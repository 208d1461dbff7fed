#pragma once

namespace Chainkeep {

class Scenes;

/// Registers the scenes that try the backend's calls one at a time.
void RegisterBackendTestScenes(Scenes& scenes);

}  // namespace Chainkeep
