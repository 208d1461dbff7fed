/*
 * Supplies the fixed curves that animations look up by kind, and the step that moves progress on
 * by one frame. The curve table is built on the first lookup and then shared, so the references
 * handed out stay valid while the program runs.
 */
#include "framework/animation/easing.h"

#include <array>

#include "platform/core/frame_clock.h"
#include "platform/core/log.h"

namespace Chainkeep::Tova {
namespace {

constexpr Curve::Key Key(float time, float value, float slope) { return {time, value, slope, slope}; }

/// The given start, then the shrinking swings around 1 that the elastic curves end with.
Curve Settling(Curve::Key first, Curve::Key peak) {
  // Only the first two keys differ between the elastic curves; these five are common to both.
  return {{first, peak, Key(0.300507993f, 0.900928795f, -0.0131127397f),
           Key(0.450353295f, 1.05361998f, 0.0628286675f), Key(0.601271212f, 0.97453928f, -0.0226089191f),
           Key(0.750225723f, 1.0122f, -0.0459251888f), Key(1, 1, 0)}};
}

}  // namespace

const Curve& AnimationCurveTemplate::GetCurve(ECurve kind) {
  // The order must match ECurve, because the kind serves as the index. A new kind needs its curve
  // at the same place here.
  static const std::array CURVES{
      Curve::Linear(),
      Curve{{Key(0, 0, 0), Key(1, 1, 0)}},
      Curve{{Key(0, 0, 2), Key(1, 1, 0)}},
      Curve{{Key(0, 0, 4.67310381f), Key(0.225798294f, 0.713336229f, 1.69681394f),
             Key(0.464985788f, 0.911339819f, 0.323335797f), Key(1, 1, 0)}},
      Settling(Key(0, 0, 9.26279926f), Key(0.1520271f, 1.19799399f, -0.0420406088f)),
      Curve{{Key(0, 0, 0), Key(1, 1, 1.90852296f)}},
      Curve{{Key(0, 0, 0.0669655129f), Key(0.752617478f, 0.216287196f, 0.991636813f),
             Key(0.862306476f, 0.391315013f, 1.96356797f), Key(1, 1, 8.07450676f)}},
      Curve{{Key(0, 1, -0.990500271f), Key(0.0991732329f, 0.894135416f, 0),
             Key(0.214046896f, 1.18709195f, -2.18365598f), Key(1, 0, 0)}},
      Settling(Key(0, 1, 1.854388f), Key(0.151208803f, 1.199471f, -0.00272409501f)),
  };
  // The unsigned cast turns a negative value into a huge one, so a single comparison rejects both
  // ends.
  const auto index = static_cast<size_t>(kind);
  if (index < CURVES.size()) return CURVES[index];
  Log::Error("illegal ECurve");
  return CURVES.front();
}

float AdvanceProgress(float t, float seconds, float duration) {
  const float next = duration > 0 ? t + seconds / duration : 1;
  // Returning exactly 1 lets callers test for the end with `t == 1`. For example, 0.5 moved on by
  // 0.1 of 0.4 seconds gives 0.75, and the next such step gives 1.
  return next + Time::TOLERANCE >= 1 ? 1 : next;
}

}  // namespace Chainkeep::Tova
