#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/graphics/draw_list.h"

namespace Chainkeep {

class JsonNode;
class JsonWriter;

/// Where particles are born, within the emitter's `extent`. `ring` and `disc` lie on the ground (x-z);
/// `circle` is a ring that stands upright (x-y).
enum class EEmitterShape { box, sphere, disc, ring, circle };
/// How a particle's picture is turned: to the viewer, to the viewer with its right side leading the way, or
/// flat on the ground.
enum class EParticleFacing { viewer, velocity, ground };

/// One kind of particle and the way it is given off; an effect is a list of these. Lengths are in the local
/// units of the system's node, times in seconds, angles in degrees.
struct ParticleEmitter {
  /// Each particle takes a value of its own between the two.
  using Range = std::array<float, 2>;

  /// From the start until its last particle has gone; infinite if it loops.
  float PlayingSeconds() const;

  /// Each particle takes one at random, or with `flipBook` shows them all over its life. None is a square.
  std::vector<std::string> sprites;
  bool flipBook = false;
  EBlend blend = EBlend::normal;
  EParticleFacing facing = EParticleFacing::viewer;

  /// After `delay`, `burst` particles are born at once and then `rate` a second for `duration`. With `loop`
  /// that repeats every `duration`.
  float delay = 0, duration = 1, rate = 0;
  int burst = 0;
  bool loop = false;
  Range life{1, 1};

  EEmitterShape shape = EEmitterShape::box;
  /// The shape's centre, and its reach from there along each axis.
  Vec3 offset{}, extent{};
  /// Particles stay where they were born as the node moves on, which makes a trail.
  bool leavesTrail = false;

  /// The first velocity is `velocity`, plus up to `scatter` either way, plus `outwardSpeed` away from the
  /// centre.
  Vec3 velocity{}, scatter{};
  Range outwardSpeed{0, 0};
  Vec3 gravity{};
  /// The first velocity falls to 1/e in 1/drag seconds.
  float drag = 0;

  /// The picture's width. Its height keeps the sprite's shape, divided by `stretch`.
  Range size{1, 1};
  float stretch = 1;
  Range angle{0, 0}, spin{0, 0};
  /// Each particle takes one at random.
  std::vector<Color> colors;

  /// Factors, evenly spaced from birth to death.
  std::vector<float> sizeOverLife, alphaOverLife;
  std::vector<Color> colorOverLife;
};

/// Reads an object with the fields above, so that an emitter can be part of any record. Vectors are arrays,
/// colours "#RRGGBB" or "#RRGGBBAA", and enumerators their names.
void ReadJson(const JsonNode& in, ParticleEmitter& emitter);
void WriteJson(JsonWriter& out, const ParticleEmitter& emitter);

}  // namespace Chainkeep
