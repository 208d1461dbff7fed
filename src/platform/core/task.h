#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/core/lifetime.h"
#include "platform/core/stream.h"

namespace Chainkeep {

template <class T = void>
class Task;

namespace Detail {

/// A coroutine's progress, shared by its frame and by whoever awaits it. Ending it cancels the coroutine: the
/// frame is destroyed at once if it is waiting, else at its next wait.
class TaskState : public Activity, public std::enable_shared_from_this<TaskState> {
 public:
  bool IsFinished() const { return !frame; }
  /// Ran to its end or threw, as opposed to being cancelled.
  bool HasOutcome() const { return hasOutcome; }
  void Rethrow() const;

  void Begin(std::coroutine_handle<> coroutine) { frame = coroutine; }
  void BindTo(Lifetime& newOwner);
  /// Nobody will await it, so it reports its own failure.
  void Detach();
  void SetOutcome(std::exception_ptr failure);
  /// Parks the coroutine until `inner` finishes.
  void Await(TaskState& inner);
  /// An observer that lasts for one wait, for a stream to feed.
  std::shared_ptr<ObserverBase> BeginWait();
  /// Parks the coroutine; destroys it instead if it has been cancelled.
  void Suspend();
  /// Continues a parked coroutine.
  void Wake();
  /// Destroys the frame and continues the awaiter.
  void Finish();

 private:
  void OnEnd() override;

  std::coroutine_handle<> frame;
  Handle<Lifetime> owner;
  std::shared_ptr<ObserverBase> wait;
  std::weak_ptr<TaskState> awaited, awaiter;
  std::exception_ptr error;
  bool running = true, hasOutcome = false, detached = false;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, Unit, T>> value;
};

template <class T>
struct StreamAwaiter {
  Stream<T> stream;
  TaskState& task;
  std::optional<T> value{};

  bool await_ready() {
    if (task.IsEnded()) return false;
    const auto wait = task.BeginWait();
    const auto onNext = [this, wait](const T& event) {
      wait->End();
      value = event;
      task.Wake();
    };
    stream.Feed(wait, onNext, [weak = task.weak_from_this()] { Subscription(weak).Dispose(); });
    return value && !task.IsEnded();
  }
  void await_suspend(std::coroutine_handle<>) { task.Suspend(); }
  T await_resume() { return std::move(*value); }
};

template <class T>
struct TaskAwaiter {
  TaskResult<T>& inner;
  TaskState& task;

  bool await_ready() const { return inner.IsFinished() && inner.HasOutcome() && !task.IsEnded(); }
  void await_suspend(std::coroutine_handle<>) { task.Await(inner); }
  T await_resume() {
    inner.Rethrow();
    if constexpr (!std::is_void_v<T>) return std::move(*inner.value);
  }
};

struct FinalAwaiter : std::suspend_always {
  TaskState& task;
  void await_suspend(std::coroutine_handle<>) const noexcept { task.Finish(); }
};

template <class T>
struct PromiseBase {
  std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();

  std::suspend_never initial_suspend() const { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {{}, *state}; }
  void unhandled_exception() { state->SetOutcome(std::current_exception()); }

  template <class U>
  StreamAwaiter<U> await_transform(const Stream<U>& stream) {
    return {stream, *state};
  }
  template <class U>
  TaskAwaiter<U> await_transform(const Task<U>& task) {
    return {*task.state, *state};
  }
  /// Anything else that ends, such as a tween.
  auto await_transform(const auto& ending)
    requires requires { ending.Ended(); }
  {
    return await_transform(ending.Ended());
  }
};

template <class T>
struct ReturningPromise : PromiseBase<T> {
  void return_value(T value) {
    this->state->value = std::move(value);
    this->state->SetOutcome(nullptr);
  }
};

template <>
struct ReturningPromise<void> : PromiseBase<void> {
  void return_void() { state->SetOutcome(nullptr); }
};

}  // namespace Detail

/// A sequence that spans frames. It runs to its first wait inside the call that starts it, and when it
/// finishes its awaiter continues in the same call. It can await a task, a tween or a stream's next event.
///
/// A task is cancelled when its Task object is dropped (so await it, keep it or Spawn it) and, if it is a
/// member function of a Lifetime, when that object ends. Cancelling unwinds its locals and throws nothing. It
/// spreads both ways: to the task it awaits and to the task that awaits it. A stream that completes without
/// an event cancels the task that waits for it.
///
/// Take parameters by value: a reference may dangle after the first wait.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : Detail::ReturningPromise<T> {
    promise_type() = default;
    template <std::derived_from<Lifetime> Self>
      requires(!std::is_const_v<Self>)
    explicit promise_type(Self& self, const auto&...) : self(&self) {}

    Task get_return_object() {
      this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
      if (self) this->state->BindTo(*self);
      return Task(this->state);
    }

    Lifetime* self = nullptr;
  };

  Task() = default;
  Task(Task&&) noexcept = default;
  Task& operator=(Task&& other) noexcept {
    const Task replaced(std::exchange(state, std::move(other.state)));
    return *this;
  }
  ~Task() {
    if (state) state->End();
  }

  bool IsRunning() const { return state && !state->IsEnded(); }

 private:
  template <class>
  friend struct Detail::PromiseBase;
  template <class U>
  friend Subscription Spawn(Lifetime&, Task<U>);

  explicit Task(std::shared_ptr<Detail::TaskResult<T>> state) : state(std::move(state)) {}

  std::shared_ptr<Detail::TaskResult<T>> state;
};

/// Lets a task run on by itself until it finishes, `owner` ends or the result is disposed. A failure is
/// logged.
template <class T>
Subscription Spawn(Lifetime& owner, Task<T> task) {
  const auto state = std::move(task.state);
  state->BindTo(owner);
  state->Detach();
  return Subscription(state);
}

/// Spawns a coroutine lambda, and keeps its captures alive while it runs.
template <std::invocable Lambda>
Subscription Spawn(Lifetime& owner, Lambda lambda) {
  return Spawn(owner, [](Lambda kept) -> Task<> { co_await kept(); }(std::move(lambda)));
}

}  // namespace Chainkeep
