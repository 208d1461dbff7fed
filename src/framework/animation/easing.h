#pragma once

#include "platform/tween/curve.h"

namespace Chainkeep::Tova {

/// The framework's nine fixed curves over progress 0..1.
namespace AnimationCurveTemplate {

enum class ECurve {
  linear,
  easeInOut,
  easeOutSine,
  easeOutCubic,
  easeOutElastic,
  easeInSine,
  easeInCubic,
  elasticOut,  ///< For things that vanish: from 1, dips, swells and falls to 0.
  bounce,      ///< A punch: starts and ends at 1.
};

/// An unknown kind is logged and gives the straight line.
const Curve& GetCurve(ECurve kind);

}  // namespace AnimationCurveTemplate

/// Evaluates those curves. The results are not clamped.
namespace Easing {

using EType = AnimationCurveTemplate::ECurve;

inline float Evaluate(EType type, float t) { return AnimationCurveTemplate::GetCurve(type).Evaluate(t); }

inline float Linear(float t) { return Evaluate(EType::linear, t); }
inline float EaseInOut(float t) { return Evaluate(EType::easeInOut, t); }
inline float EaseOutSine(float t) { return Evaluate(EType::easeOutSine, t); }
inline float EaseOutCubic(float t) { return Evaluate(EType::easeOutCubic, t); }
inline float EaseOutElastic(float t) { return Evaluate(EType::easeOutElastic, t); }
inline float EaseInSine(float t) { return Evaluate(EType::easeInSine, t); }
inline float EaseInCubic(float t) { return Evaluate(EType::easeInCubic, t); }
inline float ElasticOut(float t) { return Evaluate(EType::elasticOut, t); }
inline float Bounce(float t) { return Evaluate(EType::bounce, t); }

}  // namespace Easing

/// Moves progress `t` on by `seconds` of a motion that lasts `duration`. Lands on exactly 1, also when
/// rounding would leave it a hair short and when the duration is 0.
float AdvanceProgress(float t, float seconds, float duration);

}  // namespace Chainkeep::Tova
