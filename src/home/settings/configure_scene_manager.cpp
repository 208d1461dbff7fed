/*
 * Opens and closes the settings layer and the credits within it. The version is written once, when
 * the component awakes, while Enter reads the player's ID and refreshes both sliders each time.
 * Exit flushes the preferences, so changes made on the screen are written out when it is left.
 */
#include "home/settings/configure_scene_manager.h"

#include "data/backend/backend_manager.h"
#include "data/popups/pop_motion.h"
#include "framework/core/component_extentions.h"
#include "framework/core/config.h"
#include "framework/layers/layer_manager.h"
#include "framework/sound/sound_controls.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace Chainkeep {

void ConfigureSceneManager::doAwake() {
  using namespace CurrentBundleVersion;
  parts.versionNumberText.SetText(fmt::format("{} {}\n{}", version, platform, buildTime));
  Tova::LayerManager::Instance().Find(LAYER_NAME).OnBackThrottled().Subscribe(*this, [this] {
    // Back leaves the innermost view first: with the credits open it closes just them, and the
    // next one closes the settings.
    parts.staffListObj.IsActive() ? ExitStaffList() : Exit();
  });
}

void ConfigureSceneManager::Enter() {
  Tova::PlaySe("click");
  parts.playerIDText.SetText(BackendManager::Instance().ID());
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::fade);
  parts.bgmVolumeSlider.Invalidate();
  parts.seVolumeSlider.Invalidate();
}

void ConfigureSceneManager::Exit() {
  Tova::PlaySe("slide");
  Service<Preferences>().Flush();
  Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::fade);
}

void ConfigureSceneManager::GoToStaff() {
  parts.staffListObj.SetActive(true);
  // The list keeps its offset while hidden, so it is put back to the top for each visit.
  parts.staffList.SetOffset(0);
  PopIn(parts.staffWindow);
}

void ConfigureSceneManager::ExitStaffList() {
  Tova::PlaySe("slide");
  parts.staffListObj.SetActive(false);
}

}  // namespace Chainkeep
