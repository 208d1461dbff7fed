#pragma once

#include "framework/core/singleton.h"

namespace Chainkeep {

class Label;
class ScrollView;
namespace Tova {
class VolumeSliderController;
}

/// The settings screen: volumes and vibration, and the way to help, the credits and the legal pages.
class ConfigureSceneManager final : public Tova::SingletonComponent<ConfigureSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "Configure";

  struct Parts {
    Tova::VolumeSliderController &bgmVolumeSlider, &seVolumeSlider;
    Label &playerIDText, &versionNumberText;
    /// The credits' pop-up, its window and its list.
    Node &staffListObj, &staffWindow;
    ScrollView& staffList;
  };

  explicit ConfigureSceneManager(Parts parts) : parts(parts) {}

  void Enter();
  void Exit();
  void GoToStaff();
  void ExitStaffList();

 private:
  void doAwake() override;

  Parts parts;
};

void BuildConfigureScene(Node& scene);

}  // namespace Chainkeep
