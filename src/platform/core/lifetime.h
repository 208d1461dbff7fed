#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Chainkeep {

/// Something that runs until it is ended: a subscription, a tween or a task.
class Activity {
 public:
  virtual ~Activity() = default;

  bool IsEnded() const { return ended; }
  /// Stops it for good. Safe to repeat, and safe from inside its own callback.
  void End() {
    if (ended) return;
    ended = true;
    OnEnd();
  }

 private:
  virtual void OnEnd() = 0;

  bool ended = false;
};

/// A token for stopping one activity early. Dropping it stops nothing; an empty one is inert.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<Activity> activity) : activity(std::move(activity)) {}

  bool IsActive() const;
  void Dispose() const;

 private:
  std::weak_ptr<Activity> activity;
};

/// The owner of subscriptions, tweens and tasks, which all end with it, and the target of handles.
///
/// Nodes and components derive from it, and so may any class. As a member it is a scope shorter than its
/// object ("this battle", "this lesson") that Renew() cancels.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime() { EndLifetime(); }

  /// Ends everything bound so far and makes every handle absent. The lifetime can then be used afresh.
  void Renew();
  /// Ends the activity when this lifetime ends; at once if it has.
  void Bind(const std::shared_ptr<Activity>& activity);
  /// The bound activities that still run, oldest first.
  std::vector<std::shared_ptr<Activity>> Activities() const;
  /// Names the owner in error lines.
  virtual std::string Describe() const { return {}; }

 protected:
  /// Ends for good, ahead of destruction, while the derived object is still whole.
  void EndLifetime();

 private:
  template <class T>
  friend class Handle;

  const std::shared_ptr<bool>& AliveFlag() const;

  mutable std::shared_ptr<bool> alive;  // Made when the first handle asks for it.
  std::vector<std::weak_ptr<Activity>> bound;
  bool ended = false;
};

/// A pointer that reads as absent once its target's lifetime has ended. Dereferencing an absent one throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : Handle(target, target) {}
  Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}
  /// Points at something that is no Lifetime itself, such as an interface, and lives as long as `owner`.
  Handle(T& target, const Lifetime& owner) : target(&target), alive(owner.AliveFlag()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : target(other.Get()), alive(other.alive) {}

  T* Get() const { return target && *alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throw std::logic_error("used an object that no longer exists");
    return *target;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  template <class U>
  friend class Handle;

  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

/// Writes an error line for an exception that nobody else can handle, with its owner's name if it has one.
void LogFailure(const Handle<Lifetime>& owner, const std::exception_ptr& error);

/// Runs a hook or callback. An exception is logged, and the frame goes on.
template <class Action>
void Guarded(const Handle<Lifetime>& owner, Action&& action) {
  try {
    action();
  } catch (...) {
    LogFailure(owner, std::current_exception());
  }
}

}  // namespace Chainkeep
