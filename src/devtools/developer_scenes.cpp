#include "devtools/developer_scenes.h"

#include "devtools/gallery/gallery.h"
#include "devtools/sample_battle/sample_battle.h"
#include "devtools/sample_rooms/sample_rooms.h"
#include "devtools/visual_tests/visual_test_scenes.h"
#include "home/notices/news_scene_manager.h"
#include "platform/core/scenes.h"

namespace Chainkeep {

void RegisterDeveloperScenes(Scenes& scenes) {
  scenes.Register("Gallery", BuildGallery);
  scenes.Register("News", BuildNewsScene);
  RegisterSampleBattles(scenes);
  RegisterSampleRooms(scenes);
  RegisterVisualTestScenes(scenes);
}

}  // namespace Chainkeep
