#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/frame_clock.h"
#include "platform/core/observer.h"

namespace Chainkeep {

/// The value of an event that carries none.
struct Unit {
  bool operator==(const Unit&) const = default;
};

template <class T = Unit>
class Stream;

/// Calls `function` with the value, or without it if it takes no argument.
template <class Function, class T>
decltype(auto) CallWith(Function& function, const T& value) {
  if constexpr (std::is_invocable_v<Function&, const T&>) {
    return function(value);
  } else {
    return function();
  }
}

/// A sequence of events, delivered synchronously. A stream is a cheap recipe: each subscription runs its
/// operators afresh. `co_await stream` gives its next event. Every callback may leave out its argument.
template <class T>
class Stream {
 public:
  using Element = T;

  /// A stream that never emits.
  Stream() = default;
  explicit Stream(std::function<void(const Sink<T>&)> attach) : attach(std::move(attach)) {}

  /// Listens until the stream completes, `owner` ends or the result is disposed.
  template <class OnNext>
  Subscription Subscribe(Lifetime& owner, OnNext onNext, std::function<void()> onCompleted = {}) const {
    const auto sink = MakeSink(owner, std::move(onNext), std::move(onCompleted));
    owner.Bind(sink);
    Attach(sink);
    return Subscription(sink);
  }

  template <class Predicate>
  Stream Where(Predicate predicate) const {
    return Lift<T>([predicate](Observer<T>& out, const T& value) mutable {
      if (CallWith(predicate, value)) out.Next(value);
    });
  }

  template <class Function>
  auto Select(Function function) const {
    using U = std::decay_t<decltype(CallWith(function, std::declval<const T&>()))>;
    return Lift<U>(
        [function](Observer<U>& out, const T& value) mutable { out.Next(CallWith(function, value)); });
  }

  Stream<> AsUnit() const {
    return Select([] { return Unit{}; });
  }

  /// The first `count` events (at least one), then completion.
  Stream Take(int count) const {
    return Lift<T>([count](Observer<T>& out, const T& value) mutable {
      const int left = --count;
      if (left >= 0) out.Next(value);
      if (left <= 0) out.Complete();
    });
  }

  Stream First() const { return Take(1); }

  template <class Predicate>
  Stream First(Predicate predicate) const {
    return Where(std::move(predicate)).First();
  }

  template <class Predicate>
  Stream TakeWhile(Predicate predicate) const {
    return Lift<T>([predicate](Observer<T>& out, const T& value) mutable {
      CallWith(predicate, value) ? out.Next(value) : out.Complete();
    });
  }

  template <class U>
  Stream TakeUntil(const Stream<U>& stop) const {
    return Stream([source = *this, stop](const Sink<T>& out) {
      stop.Feed(out, [out] { out->Complete(); }, {});
      source.Relay(out, [out] { out->Complete(); });
    });
  }

  Stream Skip(int count) const {
    return Where([count]() mutable {
      if (count <= 0) return true;
      --count;
      return false;
    });
  }

  /// Drops an event that equals the one before it.
  Stream DistinctUntilChanged() const {
    return Where(
        [last = std::optional<T>()](const T& value) mutable { return std::exchange(last, value) != value; });
  }

  /// (previous, current), from the second event on.
  auto Pairwise() const {
    using Pair = std::pair<T, T>;
    return Lift<Pair>([last = std::optional<T>()](Observer<Pair>& out, const T& value) mutable {
      if (const auto previous = std::exchange(last, value)) out.Next({*previous, value});
    });
  }

  /// Passes an event, then drops all others for `seconds` of scaled time.
  Stream ThrottleFirst(float seconds) const {
    return Where([seconds, opensAt = 0.0]() mutable {
      if (Time::Now() + Time::TOLERANCE < opensAt) return false;
      opensAt = Time::Now() + static_cast<double>(seconds);
      return true;
    });
  }

  /// Passes every event `seconds` of scaled time later; with 0, on the next frame.
  Stream Delay(float seconds) const;

  Stream Merge(const Stream& other) const {
    return Stream([source = *this, other](const Sink<T>& out) {
      const auto completed = [out, open = std::make_shared<int>(2)] {
        if (--*open == 0) out->Complete();
      };
      source.Relay(out, completed);
      other.Relay(out, completed);
    });
  }

  /// This stream, then, once it has completed, `next`.
  Stream Concat(const Stream& next) const {
    return Stream([source = *this, next](const Sink<T>& out) {
      source.Relay(out, [out, next] { next.Relay(out, [out] { out->Complete(); }); });
    });
  }

  /// Of a stream of streams: the events of the latest one.
  auto Switch() const {
    using U = typename T::Element;
    return Stream<U>([source = *this](const Sink<U>& out) {
      const auto follow = [out, latest = Subscription()](const T& inner) mutable {
        latest.Dispose();
        latest = inner.Relay(out, {});
      };
      source.Feed(out, follow, {});
    });
  }

  /// For writing operators and awaiters: calls `onNext` for as long as `out` listens.
  template <class OnNext>
  Subscription Feed(const std::shared_ptr<ObserverBase>& out, OnNext onNext,
                    std::function<void()> onCompleted) const {
    const auto sink = MakeSink(out->Owner(), std::move(onNext), std::move(onCompleted));
    out->DependOn(sink);
    Attach(sink);
    return Subscription(sink);
  }

  /// For writing operators: hands every event on to `out`.
  Subscription Relay(const Sink<T>& out, std::function<void()> onCompleted) const {
    return Feed(out, [out](const T& value) { out->Next(value); }, std::move(onCompleted));
  }

 private:
  template <class OnNext>
  static Sink<T> MakeSink(Handle<Lifetime> owner, OnNext onNext, std::function<void()> onCompleted) {
    return std::make_shared<Observer<T>>(
        std::move(owner), [onNext = std::move(onNext)](const T& value) mutable { CallWith(onNext, value); },
        std::move(onCompleted));
  }

  void Attach(const Sink<T>& sink) const {
    if (attach && !sink->IsEnded()) attach(sink);
  }

  /// An operator that handles one event at a time. Each subscription gets its own copy of `step`.
  template <class U, class Step>
  Stream<U> Lift(Step step) const {
    return Stream<U>([source = *this, step](const Sink<U>& out) {
      source.Feed(
          out, [out, step = step](const T& value) mutable { step(*out, value); }, [out] { out->Complete(); });
    });
  }

  std::function<void(const Sink<T>&)> attach;
};

/// Emits once and completes, `seconds` of scaled time after the subscription and on a later frame at the
/// earliest. Timers fire in the frame's task phase.
Stream<> Delay(float seconds);

template <class T>
Stream<T> Stream<T>::Delay(float seconds) const {
  return Stream([source = *this, timer = Chainkeep::Delay(seconds)](const Sink<T>& out) {
    source.Feed(
        out, [out, timer](const T& value) { timer.Feed(out, [out, value] { out->Next(value); }, {}); },
        [out, timer] { timer.Feed(out, [out] { out->Complete(); }, {}); });
  });
}

/// A stream that its holder emits on. Listeners are called in subscription order. During an emission it is
/// safe to emit again, to subscribe (the newcomer misses this event), to unsubscribe and to destroy the
/// subject.
template <class T = Unit>
class Subject : public Stream<T> {
 public:
  Subject() : Subject(std::make_shared<Listeners>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  ~Subject() { listeners->completed = true; }

  void Emit(const T& value) const {
    // The copy keeps the list alive if a listener destroys this subject.
    const auto list = listeners;
    list->ForEach([&](Observer<T>& observer) {
      if (!list->completed) observer.Next(value);
    });
  }

  void Emit() const
    requires std::is_same_v<T, Unit>
  {
    Emit(Unit{});
  }

  /// Ends the stream for all listeners, also future ones.
  void Complete() const {
    const auto list = listeners;
    list->completed = true;
    list->ForEach([](Observer<T>& observer) { observer.Complete(); });
  }

 private:
  struct Listeners {
    std::vector<Sink<T>> sinks;
    int emissions = 0;  // In progress. While there are any, the list only grows.
    bool completed = false;

    void Add(const Sink<T>& sink) {
      if (completed) return sink->Complete();
      if (sinks.size() == sinks.capacity()) Sweep();
      sinks.push_back(sink);
    }

    template <class Action>
    void ForEach(Action action) {
      ++emissions;
      for (size_t i = 0, count = sinks.size(); i < count; ++i) action(*sinks[i]);
      --emissions;
      Sweep();
    }

    void Sweep() {
      if (emissions == 0) std::erase_if(sinks, [](const Sink<T>& sink) { return sink->IsEnded(); });
    }
  };

  explicit Subject(const std::shared_ptr<Listeners>& listeners)
      : Stream<T>([weak = std::weak_ptr(listeners)](const Sink<T>& sink) {
          const auto list = weak.lock();
          list ? list->Add(sink) : sink->Complete();
        }),
        listeners(listeners) {}

  std::shared_ptr<Listeners> listeners;
};

/// A value as a stream: a subscriber gets the current value at once, and then each change.
template <class T>
class Reactive : public Stream<T> {
 public:
  explicit Reactive(T initial = {}) : Reactive(std::make_shared<State>(), std::move(initial)) {}
  Reactive(const Reactive&) = delete;
  Reactive& operator=(const Reactive&) = delete;

  const T& Value() const { return state->value; }
  void Set(T value) {
    if (value == state->value) return;
    state->value = value;
    state->changed.Emit(value);
  }

 private:
  struct State {
    T value{};
    Subject<T> changed;
  };

  Reactive(const std::shared_ptr<State>& state, T initial)
      : Stream<T>([weak = std::weak_ptr(state)](const Sink<T>& sink) {
          const auto live = weak.lock();
          if (!live) return sink->Complete();
          live->changed.Relay(sink, {});
          sink->Next(T(live->value));
        }),
        state(state) {
    state->value = std::move(initial);
  }

  std::shared_ptr<State> state;
};

/// Emits `value` at once and completes.
template <class T = Unit>
Stream<T> Just(T value = {}) {
  return Stream<T>([value](const Sink<T>& sink) {
    sink->Next(value);
    sink->Complete();
  });
}

/// Adapts a function that answers through a callback, so that it can be awaited:
///
///     const bool yes = co_await FromCallback<bool>([&](auto answer) { dialog.Ask(answer); });
///
/// Only the first answer counts, and one that comes after the listener has gone is dropped.
template <class T = Unit, class Begin>
Stream<T> FromCallback(Begin begin) {
  const Stream<T> answers([begin](const Sink<T>& sink) {
    if constexpr (std::is_same_v<T, Unit>) {
      begin([sink] { Sink<T>(sink)->Next({}); });
    } else {
      begin([sink](const T& value) { Sink<T>(sink)->Next(value); });
    }
  });
  return answers.First();
}

}  // namespace Chainkeep
