#pragma once

#include <vector>

namespace Chainkeep {

/// A cubic Hermite curve through key frames. Outside their range it holds its end values.
struct Curve {
  struct Key {
    float time = 0, value = 0, inSlope = 0, outSlope = 0;
  };

  /// The straight line from (0, 0) to (1, 1).
  static Curve Linear() { return {{{0, 0, 0, 1}, {1, 1, 1, 0}}}; }

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

  /// In ascending time.
  std::vector<Key> keys;
};

}  // namespace Chainkeep
