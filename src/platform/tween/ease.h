#pragma once

#include <functional>

namespace Chainkeep {

// clang-format off
enum class EEase {
  linear,
  inSine, outSine, inOutSine,
  inQuad, outQuad, inOutQuad,
  inCubic, outCubic, inOutCubic,
  inQuart, outQuart, inOutQuart,
  inQuint, outQuint, inOutQuint,
  inExpo, outExpo, inOutExpo,
  inCirc, outCirc, inOutCirc,
  inBack, outBack, inOutBack,
  inElastic, outElastic, inOutElastic,
  inBounce, outBounce, inOutBounce,
};
// clang-format on

/// Maps progress 0..1 to a blend factor.
using EaseFunction = std::function<float(float)>;

/// Exactly 0 at 0 and exactly 1 at 1.
float Ease(EEase ease, float progress);

/// Swings between start and end `flashes` times, each swing shaped by `swing`. An even count ends at the
/// start.
EaseFunction Flash(int flashes, EEase swing = EEase::inOutQuad);

}  // namespace Chainkeep
