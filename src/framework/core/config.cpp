/*
 * Defines buildTime here, so config.h need not include build_time.h.
 */
#include "framework/core/config.h"

#include "build_time.h"

namespace Chainkeep {

const std::string_view CurrentBundleVersion::buildTime = CHAINKEEP_BUILD_TIME;

}  // namespace Chainkeep
