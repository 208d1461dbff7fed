#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/tween/tween.h"

// What stands behind Tween and Sequence. Only tween.cpp uses it.
namespace Chainkeep::Detail {

/// Something that can be shown at any moment of its length: delay, loops, ease and callbacks around one
/// cycle, which the derived class plays.
class Timeline : public Activity, public std::enable_shared_from_this<Timeline> {
 public:
  /// Has the frame loop drive it.
  void Play(Lifetime& newOwner);
  /// Leaves the driving to a sequence.
  void Nest() { driver.Dispose(); }
  bool IsNested() const { return !driver.IsActive(); }
  Lifetime& Owner() const { return *owner; }

  /// With delay and all loops. Infinite for an endless loop.
  float Length() const;
  /// Shows the moment `time`. Callbacks run only when `loud`.
  void Seek(float time, bool loud);
  void Kill(bool complete);

  float cycleSeconds = 0, delay = 0;
  int loops = 1;
  ELoop loopKind = ELoop::restart;
  bool realTime = false;
  EaseFunction ease;
  Tween::Callback onStart, onUpdate, onComplete, onKill;
  Subject<> killed;
  bool wasKilled = false;

 protected:
  void OnEnd() override;
  /// Shows one cycle at `blend`, which is eased and may leave 0..1.
  virtual void Show(float blend, bool loud) = 0;
  /// Goes back to before the start of a cycle, so that it can play again.
  virtual void Rewind() {}

 private:
  void Advance();
  void Run(Tween::Callback callback) const;

  Handle<Lifetime> owner;
  Subscription driver;
  float elapsed = 0;
  int cycle = 0;
  bool begun = false, atEnd = false;
};

class PropertyTimeline final : public Timeline {
 public:
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  std::optional<Vec4> from;
  Vec4 to{};
  bool relative = false;

 private:
  void Show(float blend, bool loud) override;
};

class SequenceTimeline final : public Timeline {
 public:
  void Insert(float start, std::shared_ptr<Timeline> part);

  /// Where the last appended part starts.
  float joinAt = 0;

 private:
  struct Entry {
    float start, end;
    std::shared_ptr<Timeline> part;
  };

  void OnEnd() override;
  void Show(float blend, bool loud) override;
  void Rewind() override;
  void MoveTo(float time, bool loud);

  static constexpr float BEFORE_START = -1;
  std::vector<Entry> entries;  // By start, then in the order they were added.
  float position = BEFORE_START;
};

}  // namespace Chainkeep::Detail
