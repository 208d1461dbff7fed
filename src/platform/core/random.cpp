/*
 * Expands a seed into generator state and maps the generator's raw 32-bit draws to integers and
 * fractions. Each world holds a seed source from which its two shared generators and any fresh
 * ones are seeded in turn.
 */
#include "platform/core/random.h"

#include <algorithm>
#include <bit>

#include "platform/core/world.h"

namespace Chainkeep {
namespace {

/// SplitMix64: spreads consecutive seeds into unrelated values.
uint64_t Mix(uint64_t& counter) {
  uint64_t z = counter += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

struct WorldGenerators {
  // Must stay the first member: the initializers below draw from it in order, so reordering them
  // changes the sequences that a seed gives.
  uint64_t seedSource = 0;
  Random global = Fresh();
  Random looks = Fresh();

  Random Fresh() { return Random(static_cast<int64_t>(Mix(seedSource))); }
};

}  // namespace

Random::Random(int64_t seed) {
  auto counter = static_cast<uint64_t>(seed);
  for (uint32_t& word : state) word = static_cast<uint32_t>(Mix(counter) >> 32);
}

Random& Random::Global() { return Service<WorldGenerators>().global; }
Random& Random::Looks() { return Service<WorldGenerators>().looks; }
Random Random::Fresh() { return Service<WorldGenerators>().Fresh(); }
// Only the seed source is given, so both generators are made anew from it.
void Random::SeedWorld(int64_t seed) { Service<WorldGenerators>() = {static_cast<uint64_t>(seed)}; }

uint32_t Random::NextBits() {
  auto& [a, b, c, d] = state;
  const uint32_t result = std::rotl(b * 5, 7) * 9;
  // Taken before b changes below.
  const uint32_t shifted = b << 9;
  c ^= a;
  d ^= b;
  b ^= c;
  a ^= d;
  c ^= shifted;
  d = std::rotl(d, 11);
  return result;
}

int Random::Next(int min, int max) {
  // Widened to 64 bits, since max - min can overflow an int.
  const auto count = static_cast<uint64_t>(std::max<int64_t>(int64_t{max} - min, 0));
  // The top half of the product lies in 0..count-1: for a count of 6, a draw of 0x80000000 gives
  // 3.
  return static_cast<int>(min + static_cast<int64_t>((NextBits() * count) >> 32));
}

double Random::NextDouble() { return NextBits() * 0x1p-32; }

// Keeps 24 bits, which a float holds exactly.
float Random::Value() { return static_cast<float>(NextBits() >> 8) / 0xffffff; }

}  // namespace Chainkeep
