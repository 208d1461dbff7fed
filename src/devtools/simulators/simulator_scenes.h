#pragma once

namespace Chainkeep {

class Scenes;

/// Registers AutoBattle (deck against deck) and AutoDungeonBattle (the dungeons' balance).
void RegisterSimulatorScenes(Scenes& scenes);

}  // namespace Chainkeep
