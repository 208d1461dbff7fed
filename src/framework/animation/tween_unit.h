#pragma once

#include <functional>
#include <memory>

#include "framework/animation/easing.h"
#include "framework/core/singleton.h"

// The framework's own small tweens, for its widgets: one property each, on scaled time, never stopped. A unit
// takes its first step inside the call that starts it, and ends silently if its target is destroyed.
namespace Chainkeep::Tova {

/// Hosts the waits, which have no target of their own.
class TweenManager : public Singleton<TweenManager>, public Lifetime {};

/// A reference to one running motion.
class TweenUnit {
 public:
  /// Runs `motion`, and then the completion.
  TweenUnit(Lifetime& target, Task<> motion);

  /// Replaces the action given before. On a unit that has finished, it runs at once.
  TweenUnit OnComplete(std::function<void()> callback) const;

 private:
  struct State {
    std::function<void()> completeCallback;
    bool finished = false;
  };

  static Task<> Run(std::shared_ptr<State> state, Task<> motion);

  std::shared_ptr<State> state = std::make_shared<State>();
};

/// Calls `show` once a frame with the eased factor, clamped to 0..1.
Task<> EaseOver(float duration, Easing::EType type, std::function<void(float)> show);

TweenUnit TwWait(float duration);

/// For any component with Alpha() and SetAlpha().
template <class Target>
TweenUnit TwFade(Target& target, float to, float duration, Easing::EType type = Easing::EType::linear) {
  const auto show = [&target, from = target.Alpha(), to](float k) { target.SetAlpha(Lerp(from, to, k)); };
  return {target, EaseOver(duration, type, show)};
}

// The forms with `from` jump there first.
TweenUnit TwScale(Node& node, Vec3 to, float duration, Easing::EType type = Easing::EType::linear);
TweenUnit TwScale(Node& node, Vec3 from, Vec3 to, float duration);
TweenUnit TwMove(Node& node, Vec3 to, float duration, Easing::EType type = Easing::EType::linear);
TweenUnit TwMove(Node& node, Vec3 from, Vec3 to, float duration);
TweenUnit TwMoveGlobal(Node& node, Vec3 to, float duration, Easing::EType type = Easing::EType::linear);
TweenUnit TwMoveGlobal(Node& node, Vec3 from, Vec3 to, float duration);
/// Each axis turns by the plain difference from its angle in 0..360, so 350 to 10 degrees goes the long way.
TweenUnit TwRotate(Node& node, Vec3 toAngles, float duration);
TweenUnit TwRotate(Node& node, Vec3 fromAngles, Vec3 toAngles, float duration);

}  // namespace Chainkeep::Tova
