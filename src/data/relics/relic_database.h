#pragma once

#include "data/relics/relic_data.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// Every relic definition.
struct RelicDatabase : Tova::SingletonDataAsset<RelicDatabase> {
  static constexpr std::string_view TABLE_NAME = "relics";
  static RelicDatabase Load();

  /// Null if there is none.
  const RelicData* Find(ERelicKind kind) const;
  /// Throws if there is none. Every kind but `none` has a definition.
  const RelicData& Get(ERelicKind kind) const;
  const RelicData& GetRandomCommonRelic(int minRarity = 0) const;

  std::vector<RelicData> relics;
};
CHAINKEEP_RECORD(RelicDatabase, relics)

}  // namespace Chainkeep
