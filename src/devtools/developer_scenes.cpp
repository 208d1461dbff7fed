/*
 * Enters the developers' scenes by name in the given registry, some directly with their builder
 * and the rest through the registering function of their group. No scene is built here, since the
 * registry is handed the builders as functions.
 */
#include "devtools/developer_scenes.h"

#include "data/boot/system_manager.h"
#include "devtools/backend_tests/backend_test_scenes.h"
#include "devtools/checkers/checkers.h"
#include "devtools/debug_layer/debug_scene_manager.h"
#include "devtools/gallery/gallery.h"
#include "devtools/measured_runs/measured_runs.h"
#include "devtools/sample_battle/sample_battle.h"
#include "devtools/sample_rooms/sample_rooms.h"
#include "devtools/simulators/simulator_scenes.h"
#include "devtools/tower_tests/tower_test_scenes.h"
#include "devtools/visual_tests/visual_test_scenes.h"
#include "home/notices/news_scene_manager.h"
#include "platform/core/scenes.h"

namespace Chainkeep {

void RegisterDeveloperScenes(Scenes& scenes) {
  scenes.Register("DebugScene", BuildDebugScene);
  // The name has to be the one registered just above. The scene is registered in either build, but
  // only a debug build adds it to the boot plan's list.
  if (Service<Device>().isDebugBuild) Service<BootPlan>().loadScens.emplace_back("DebugScene");

  scenes.Register("Gallery", BuildGallery);
  scenes.Register("News", BuildNewsScene);
  scenes.Register("Checkers", BuildCheckers);
  RegisterSimulatorScenes(scenes);
  RegisterBackendTestScenes(scenes);
  RegisterTowerTestScenes(scenes);
  RegisterSampleBattles(scenes);
  RegisterMeasuredRuns(scenes);
  RegisterSampleRooms(scenes);
  RegisterVisualTestScenes(scenes);
}

}  // namespace Chainkeep
