#pragma once

#include <array>
#include <cstdint>

namespace Chainkeep {

/// A generator (xoshiro128**) with its own range mapping, so that a seed gives the same draws on every
/// machine. Every call takes exactly one draw. Copying it copies its state.
class Random {
 public:
  explicit Random(int64_t seed);

  /// The world's generator for rules.
  static Random& Global();
  /// The world's generator for shakes, particles and other looks, which must not disturb the rules' draws.
  static Random& Looks();
  /// A generator with a seed of its own from the world's seed source.
  static Random Fresh();
  /// Restarts the seed source and both of the world's generators. A world that is not seeded starts from 0.
  static void SeedWorld(int64_t seed);

  uint32_t NextBits();
  /// In [min, max); `min` when the range is empty.
  int Next(int min, int max);
  /// In [0, 1).
  double NextDouble();
  /// In [0, 1], both ends included.
  float Value();
  /// In [min, max], both ends included.
  float Range(float min, float max) { return min + (max - min) * Value(); }

  bool operator==(const Random&) const = default;

 private:
  std::array<uint32_t, 4> state;
};

}  // namespace Chainkeep
