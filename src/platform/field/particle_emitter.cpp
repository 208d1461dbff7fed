/*
 * Saves and loads emitters as JSON, field by field, and reports on loading the values that would
 * break the arithmetic of playing.
 */
#include "platform/field/particle_emitter.h"

#include "platform/storage/record_json.h"

namespace Chainkeep {

CHAINKEEP_RECORD(ParticleEmitter, sprites, flipBook, blend, facing, delay, duration, rate, burst, loop, life,
                 shape, offset, extent, leavesTrail, velocity, scatter, outwardSpeed, gravity, drag, size,
                 stretch, angle, spin, colors, sizeOverLife, alphaOverLife, colorOverLife)

float ParticleEmitter::PlayingSeconds() const {
  // Delay 1, duration 2, some rate and lives up to 3 give 6; a burst alone gives 4.
  return loop ? INFINITY : delay + (rate > 0 ? duration : 0) + std::ranges::max(life);
}

void WriteJson(JsonWriter& out, const ParticleEmitter& emitter) { WriteJson<ParticleEmitter>(out, emitter); }

void ReadJson(const JsonNode& in, ParticleEmitter& emitter) {
  ReadJson<ParticleEmitter>(in, emitter);
  // The particle system divides by each of these.
  if (emitter.duration <= 0 || emitter.stretch <= 0 || std::ranges::min(emitter.life) <= 0) {
    in.Fail("duration, life and stretch must be above zero");
  }
}

}  // namespace Chainkeep
