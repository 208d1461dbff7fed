#include "app/game_scenes.h"

#include "platform/core/scenes.h"

namespace Chainkeep {

void RegisterGameScenes([[maybe_unused]] Scenes& scenes) {}

}  // namespace Chainkeep
