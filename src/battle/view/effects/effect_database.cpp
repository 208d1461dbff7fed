/*
 * Loads the table of effect recipes and works out a recipe's length: that of its longest emitter,
 * back or front, or zero without any.
 */
#include "battle/view/effects/effect_database.h"

#include "framework/core/table.h"

namespace Chainkeep {

float EffectRecipe::PlayingSeconds() const {
  float seconds = 0;
  for (const auto* emitters : {&back, &front}) {
    for (const ParticleEmitter& emitter : *emitters) seconds = std::max(seconds, emitter.PlayingSeconds());
  }
  return seconds;
}

EffectDatabase EffectDatabase::Load() { return Tova::LoadTable<EffectDatabase>(); }

}  // namespace Chainkeep
