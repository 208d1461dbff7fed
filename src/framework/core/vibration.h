#pragma once

namespace Chainkeep::Tova::Vibration {

/// Does nothing: the game's pulses go straight to Device::Vibrate.
inline void Snap() {}

}  // namespace Chainkeep::Tova::Vibration
