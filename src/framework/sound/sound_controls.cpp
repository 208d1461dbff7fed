/*
 * Ties the controls to the SoundManager both ways: the player's change is written to the shared
 * settings and saved, and Start brings the control into line with the current setting.
 */
#include "framework/sound/sound_controls.h"

namespace Chainkeep::Tova {

void VolumeSliderController::Awake() {
  GetNode().Require<Slider>().Changed().Subscribe(*this, [this](float value) {
    SoundManager::Instance().Volume().*setting = value;
    SoundManager::Instance().Save();
  });
}

void VolumeSliderController::Invalidate() {
  GetNode().Require<Slider>().SetValueSilently(SoundManager::Instance().Volume().*setting);
}

void SoundButtonController::Awake() {
  GetNode().Require<Button>().Clicked().Subscribe(*this, [this] { ClickCallback(); });
}

void SoundButtonController::setMute(bool mute) {
  onImage.SetActive(!mute);
  offImage.SetActive(mute);
  SoundManager::Instance().Volume().mute = mute;
}

void SoundButtonController::ClickCallback() {
  auto& sound = SoundManager::Instance();
  setMute(!sound.Volume().mute);
  // Comes after the switch, so the click is heard when sound comes on and muted when it goes off.
  sound.PlaySe(seName);
  sound.Save();
}

}  // namespace Chainkeep::Tova
