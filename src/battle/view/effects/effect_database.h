#pragma once

#include <map>
#include <vector>

#include "data/kinds/effect_kind.h"
#include "framework/core/singleton.h"
#include "platform/field/particle_emitter.h"
#include "platform/storage/record.h"

namespace Chainkeep {

/// One effect, in canvas units around the point where it stands. z is the way that an attack travels.
struct EffectRecipe {
  /// Infinite if any part loops.
  float PlayingSeconds() const;

  std::vector<ParticleEmitter> back;   ///< Drawn under the fighters.
  std::vector<ParticleEmitter> front;  ///< Drawn over them.
  bool isInterface = false;            ///< Made to be shown on a canvas.
};
CHAINKEEP_RECORD(EffectRecipe, back, front, isInterface)

/// Every effect in use, from content/effects/.
struct EffectDatabase : Tova::SingletonDataAsset<EffectDatabase> {
  static constexpr std::string_view TABLE_NAME = "effects";
  static EffectDatabase Load();

  std::map<EEffect, EffectRecipe> recipes;
};
CHAINKEEP_RECORD(EffectDatabase, recipes)

}  // namespace Chainkeep
