#pragma once

namespace Chainkeep {

class Scenes;

/// Registers the scenes that try both exchanges of tower runs, and the samples of the data store's users.
void RegisterTowerTestScenes(Scenes& scenes);

}  // namespace Chainkeep
