#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/core/math.h"
#include "platform/core/stream.h"
#include "platform/tween/curve.h"
#include "platform/tween/ease.h"

namespace Chainkeep {

enum class ELoop { restart, yoyo };
inline constexpr int LOOP_FOREVER = -1;

namespace Detail {
class Timeline;

/// Tweens blend every kind of value as four floats.
inline Vec4 Widen(float v) { return {v, 0, 0, 0}; }
inline Vec4 Widen(Vec2 v) { return {v, 0, 0}; }
inline Vec4 Widen(Vec3 v) { return {v, 0}; }
inline Vec4 Widen(Color v) { return {v.r, v.g, v.b, v.a}; }

template <class T>
T Narrow(Vec4 v) {
  if constexpr (std::is_same_v<T, Color>) {
    return {v.x, v.y, v.z, v.w};
  } else if constexpr (std::is_same_v<T, float>) {
    return v.x;
  } else {
    return T(v);
  }
}
}  // namespace Detail

/// A reference to a running animation. It plays by itself from the frame's next tween phase, on scaled time
/// and eased out-quad unless told otherwise, and stops silently when its owner ends. Set it up right after
/// making it. `co_await tween` continues when it has completed or been killed. An empty Tween is inert.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  /// Animates a property towards `to`. The start is read when the tween begins, after any delay.
  Tween(Lifetime& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);

  Tween SetEase(EEase ease) const;
  Tween SetEase(EaseFunction ease) const;
  Tween SetEase(Curve curve) const;
  /// Waits once, before the first loop.
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, ELoop kind = ELoop::restart) const;
  /// Takes the target as an offset from the start.
  Tween SetRelative() const;
  /// Ignores the time scale.
  Tween UseRealTime() const;
  /// Also stops, silently, when `owner` ends.
  Tween BindTo(Lifetime& owner) const;
  /// Plays from the target to the present value, and jumps to the target now.
  Tween From() const;
  /// Plays from `start`, and jumps there now.
  Tween From(const auto& start) const { return StartAt(Detail::Widen(start)); }

  // Each of these replaces the callback given before.
  Tween OnStart(Callback callback) const;
  Tween OnUpdate(Callback callback) const;
  Tween OnComplete(Callback callback) const;
  /// After completion and after Kill.
  Tween OnKill(Callback callback) const;

  bool IsActive() const;
  /// Stops it where it is. With `complete` it first jumps to its end values and runs its completion, but no
  /// other callback; an endless loop just stops.
  void Kill(bool complete = false) const;
  /// Emits once when it has completed or been killed; at once if it has. Completes without an event if its
  /// owner ends.
  Stream<> Ended() const;

 protected:
  Tween(Lifetime& owner, std::shared_ptr<Detail::Timeline> timeline);

  std::shared_ptr<Detail::Timeline> timeline;

 private:
  friend class Sequence;

  Tween StartAt(Vec4 start) const;
};

/// Tweens and callbacks on one timeline, linear by default. A tween that is added plays only as part of it.
/// Callbacks run when the timeline passes them forwards.
class Sequence : public Tween {
 public:
  explicit Sequence(Lifetime& owner);

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  /// Together with what was last appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback callback) const;
  Sequence InsertCallback(float atSeconds, Callback callback) const;
};

/// Animates a float, Vec2, Vec3 or Color property from its value when the tween begins.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenProperty(Lifetime& owner, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  return {owner, [get] { return Detail::Widen(get()); },
          [set](Vec4 value) mutable { set(Detail::Narrow<T>(value)); }, Detail::Widen(to), seconds};
}

/// Hands `set` the values from `from` to `to`.
template <class T, class Set>
Tween TweenValue(Lifetime& owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
  return TweenProperty(owner, [from] { return from; }, std::move(set), to, seconds);
}

/// Runs `action` after `seconds` of real time, whatever the time scale.
Tween DelayedCall(Lifetime& owner, float seconds, Tween::Callback action);

/// Kills the tweens of that owner, apart from those inside sequences.
void KillTweens(Lifetime& owner, bool complete = false);

}  // namespace Chainkeep
