#pragma once

#include <string>

#include "framework/sound/sound_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"

// Components that tie a control on their own node to a sound setting, and store each change.
namespace Chainkeep::Tova {

class VolumeSliderController : public Component {
 public:
  /// Sets the slider to the current volume.
  void Invalidate();

 protected:
  explicit VolumeSliderController(float SoundVolume::* setting) : setting(setting) {}

 private:
  void Awake() override;
  void Start() override { Invalidate(); }

  float SoundVolume::* setting;
};

class BgmVolumeSliderController final : public VolumeSliderController {
 public:
  BgmVolumeSliderController() : VolumeSliderController(&SoundVolume::bgm) {}
};

/// Plays a sample when it is released, so that the player hears the new level.
class SeVolumeSliderController final : public VolumeSliderController, public IPressHandler {
 public:
  SeVolumeSliderController() : VolumeSliderController(&SoundVolume::se) {}

  void OnPointerUp(const PointerEvent&) override { SoundManager::Instance().PlaySe(seName); }

  std::string seName = "click";
};

/// The mute button. It shows one picture while sound is on and another while it is off.
class SoundButtonController final : public Component {
 public:
  SoundButtonController(Node& onImage, Node& offImage) : onImage(onImage), offImage(offImage) {}

  std::string seName = "click";

 private:
  void Awake() override;
  void Start() override { setMute(SoundManager::Instance().Volume().mute); }
  void setMute(bool mute);
  void ClickCallback();

  Node &onImage, &offImage;
};

}  // namespace Chainkeep::Tova
