/*
 * Builds an alias table for weighted picks and deals indices from a shuffled bag. The pairing is
 * done once, so Select needs a single comparison.
 */
#include "framework/collections/random_helpers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Chainkeep::Tova {

WAM::WAM(std::span<const float> weights) : p(weights.size()), a(weights.size()) {
  const auto sum = static_cast<float>(std::accumulate(weights.begin(), weights.end(), 0.0));
  std::vector<int> small, large;
  for (int i = 0; i < std::ssize(weights); ++i) {
    // Scaled so that the mean is 1: weights {1, 3} become {0.5, 1.5}. Slot 0 then fills its
    // missing half from index 1, leaving a[0] = 1 and p[1] = 1.
    p[i] = weights[i] * static_cast<float>(weights.size()) / sum;
    (p[i] < 1 ? small : large).push_back(i);
  }
  while (!small.empty() && !large.empty()) {
    const int s = small.back(), l = large.back();
    a[s] = l;
    p[l] += p[s] - 1;
    if (p[l] < 1) {
      small.back() = l;
      large.pop_back();
    } else {
      small.pop_back();
    }
  }
}

int WAM::Select(float draw) const {
  // The cap keeps a draw of exactly 1 from landing one slot past the end.
  const float x = std::min(draw, std::nextafter(1.0f, 0.0f)) * static_cast<float>(p.size());
  const int slot = static_cast<int>(x);
  return x - static_cast<float>(slot) < p.at(slot) ? slot : a[slot];
}

int FixedRandomizer::Birth(Random& generator) {
  // Only a refill draws from the generator, once per index.
  if (arrayString.empty()) {
    for (int index = 0; index < maxIndex; ++index) arrayString += static_cast<char>('0' + index);
    Shuffle(arrayString, generator);
  }
  const int index = arrayString.at(0) - '0';
  arrayString.erase(0, 1);
  return index;
}

}  // namespace Chainkeep::Tova
