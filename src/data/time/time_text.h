#pragma once

#include <optional>
#include <string>

#include "platform/core/device.h"

namespace Chainkeep {

/// "2026-01-02T03:04:05Z", whatever the device's language and zone.
std::string ToTimeText(UtcTime time);
std::optional<UtcTime> ParseTimeText(const std::string& text);

}  // namespace Chainkeep
