/*
 * Finds the two keys around a time by binary search and blends them with the cubic Hermite
 * polynomial.
 */
#include "platform/tween/curve.h"

#include <algorithm>

namespace Chainkeep {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  // Here a.time <= time < b.time, so span is above zero even where keys share a time.
  const Key &a = next[-1], &b = *next;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span, s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outSlope +
         (s3 - s2) * span * b.inSlope + (3 * s2 - 2 * s3) * b.value;
}

}  // namespace Chainkeep
