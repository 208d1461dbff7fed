#include "devtools/developer_scenes.h"

#include "devtools/gallery/gallery.h"
#include "platform/core/scenes.h"

namespace Chainkeep {

void RegisterDeveloperScenes(Scenes& scenes) { scenes.Register("Gallery", BuildGallery); }

}  // namespace Chainkeep
