#pragma once

#include "platform/core/component.h"

namespace Chainkeep {

/// Ties the Toggle on its node to the device's vibration, and keeps the setting among the preferences.
class VibrationToggleSwitch final : public Component {
 public:
  static constexpr std::string_view KEY = "VIBRATION_SETTING";

 private:
  void Awake() override;
};

}  // namespace Chainkeep
