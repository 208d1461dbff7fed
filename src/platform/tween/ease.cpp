/*
 * Turns progress into eased blend factors. Ease settles the ends and linear first, then reads
 * family and form from the enum's number, which ties the enum's grouping in threes to the table of
 * "in" curves. Flash folds repeated swings onto Ease.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Chainkeep {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK_OVERSHOOT = 1.70158f;  // Swings a tenth past the end.

// Four parabolas that meet at 1: at t = 1 / 2.75 the first gives 1 and the second 0.25 + 0.75.
float OutBounce(float t) {
  const auto arc = [t](float centre, float height) {
    const float x = t - centre / 2.75f;
    return 7.5625f * x * x + height;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of EEase. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> EASE_IN{
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * PI / 0.3f); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Ease(EEase ease, float progress) {
  // Curves such as exp2(10 * (t - 1)) are not quite 0 at 0, so the ends are answered here.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (ease == EEase::linear) return progress;

  // inOutQuad is 6, so index 5 gives family 1, the square, and form 2, in-out.
  const int index = static_cast<int>(ease) - 1;
  const auto in = EASE_IN.at(index / 3);
  switch (index % 3) {
    case 0:
      return in(progress);
    case 1:
      return 1 - in(1 - progress);
    default:
      return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
  }
}

EaseFunction Flash(int flashes, EEase swing) {
  return [=](float progress) {
    // With 3 flashes, progress 0.5 gives phase 1.5, which folds back to 0.5.
    const float phase = std::fmod(progress * static_cast<float>(flashes), 2.0f);
    return Ease(swing, phase <= 1 ? phase : 2 - phase);
  };
}

}  // namespace Chainkeep
