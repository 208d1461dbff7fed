#pragma once

#include <optional>

#include "framework/animation/easing.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Chainkeep::Tova {

/// One animated property of a CurveAnimator.
template <class T>
struct CurveChannel {
  T from{}, to{};
  Curve curve = Curve::Linear();
};

/// Plays a motion of its own node along curves, once or in a loop, on scaled time. Only the channels that are
/// set play. Deactivating the node stops it.
class CurveAnimator final : public Component {
 public:
  enum class EStyle { Once, Loop };

  void Play();
  /// The pose stays where it is.
  void Stop();
  void Pause() { isPaused = true; }
  void Resume() { isPaused = false; }
  /// Lets a loop finish its cycle and stop on the end pose, without OnComplete.
  void StopOnLoopEnd() { isStopOnLoopEnd = true; }
  /// Shows the pose at that moment.
  void SetFrame(float seconds);
  bool IsPlaying() const { return play.IsRunning(); }
  /// One frame after a single play has reached its end.
  const Stream<>& OnComplete() const { return onComplete; }

  EStyle style = EStyle::Once;
  Easing::EType easingType = Easing::EType::linear;
  float duration = 1;
  /// Seconds into the current play.
  float counter = 0;
  bool isReverse = false, playOnAwake = false, inactiveOnEnd = false;

  /// Offsets from where the node stood at Play.
  std::optional<CurveChannel<Vec3>> position;
  /// Degrees about z, from its angle at Play.
  std::optional<CurveChannel<float>> rotation;
  /// Uniform; or, with `scaleY`, only x.
  std::optional<CurveChannel<float>> scale, scaleY;
  /// The tint of the node's pictures and texts, and the alpha of its group.
  std::optional<CurveChannel<Color>> color;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  Task<> PlayOnce();
  Task<> PlayLoop();
  void ShowCounter() { SetFrame(isReverse ? duration - counter : counter); }
  void ShowColor(Color tint) const;

  Vec3 startPosition{};
  float startRotation = 0;
  bool isStopOnLoopEnd = false, isPaused = false;
  Task<> play;
  Subject<> onComplete;
};

}  // namespace Chainkeep::Tova
