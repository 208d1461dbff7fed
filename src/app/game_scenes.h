#pragma once

namespace Chainkeep {

class Scenes;

/// Registers every scene of the game, and gives the earlier layers what they need of the later ones.
void RegisterGameScenes(Scenes& scenes);

}  // namespace Chainkeep
