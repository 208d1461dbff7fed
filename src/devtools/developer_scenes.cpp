#include "devtools/developer_scenes.h"

#include "platform/core/scenes.h"

namespace Chainkeep {

void RegisterDeveloperScenes([[maybe_unused]] Scenes& scenes) {}

}  // namespace Chainkeep
