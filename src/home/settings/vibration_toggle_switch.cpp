/*
 * Restores the saved vibration setting to the device and the toggle, then stores each change.
 */
#include "home/settings/vibration_toggle_switch.h"

#include "platform/core/device.h"
#include "platform/core/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"

namespace Chainkeep {

void VibrationToggleSwitch::Awake() {
  Device& device = Service<Device>();
  // With nothing saved the default of 1 leaves vibration on.
  device.hapticsEnabled = Service<Preferences>().GetInt(KEY, 1) == 1;

  Toggle& toggle = GetNode().Require<Toggle>();
  toggle.SetOnSilently(device.hapticsEnabled);
  toggle.Changed().Subscribe(*this, [&device](bool isOn) {
    // Set first, so that haptics are already enabled when Vibrate is called.
    device.hapticsEnabled = isOn;
    if (isOn) device.Vibrate(EHaptic::success);
    Service<Preferences>().SetInt(KEY, isOn ? 1 : 0);
  });
}

}  // namespace Chainkeep
