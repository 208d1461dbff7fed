#pragma once

#include <string_view>

#include "platform/core/device.h"
#include "platform/core/world.h"

namespace Chainkeep {

/// The language and the debug flag that the game runs with. Both start as the device's.
namespace Tova::Config {

inline ELanguage Language() { return Service<Device>().language; }
inline void ChangeLanguage(ELanguage language) { Service<Device>().language = language; }
inline bool IsJP() { return Language() == ELanguage::japanese; }
/// In Japan a circle, not a tick, marks a right answer.
inline bool IsUseCircleCorrect() { return IsJP(); }

inline void Init(bool isDebugBuild) { Service<Device>().isDebugBuild = isDebugBuild; }
inline bool IsDebugBuild() { return Service<Device>().isDebugBuild; }
inline constexpr bool touchPressureSupported = false;

}  // namespace Tova::Config

namespace CurrentBundleVersion {

inline constexpr std::string_view version = "1.0.3";
inline constexpr int versionInt = 10003;
inline constexpr std::string_view platform = "A";
/// The date of the commit that was built.
extern const std::string_view buildTime;

}  // namespace CurrentBundleVersion
}  // namespace Chainkeep
