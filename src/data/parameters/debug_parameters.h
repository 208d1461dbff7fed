#pragma once

#include "data/kinds/stage_type.h"
#include "framework/core/config.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// Switches that the debug layer sets in memory. Only the developers' build heeds them.
struct DebugParameters : Tova::SingletonDataAsset<DebugParameters> {
  bool isDebugLanguage = false;
  ELanguage debugLanguage{};
  /// Every room of a newly built dungeon map takes `debugStageType`.
  bool debugStage = false;
  EStageType debugStageType = EStageType::elite;
};

}  // namespace Chainkeep
