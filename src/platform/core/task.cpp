#include "platform/core/task.h"

namespace Chainkeep::Detail {

void TaskState::Rethrow() const {
  if (error) std::rethrow_exception(error);
}

void TaskState::BindTo(Lifetime& newOwner) {
  if (!owner) owner = newOwner;
  if (!IsFinished()) newOwner.Bind(shared_from_this());
}

void TaskState::Detach() {
  detached = true;
  if (error) LogFailure(owner, error);
}

void TaskState::SetOutcome(std::exception_ptr failure) {
  hasOutcome = true;
  error = std::move(failure);
  if (error && detached) LogFailure(owner, error);
}

void TaskState::Await(TaskState& inner) {
  if (inner.IsFinished()) {
    End();
  } else {
    awaited = inner.weak_from_this();
    inner.awaiter = weak_from_this();
  }
  Suspend();
}

std::shared_ptr<ObserverBase> TaskState::BeginWait() {
  wait = std::make_shared<ObserverBase>(owner, nullptr);
  return wait;
}

void TaskState::Suspend() {
  running = false;
  if (IsEnded()) OnEnd();
}

void TaskState::Wake() {
  if (running) return;  // The event came inside the co_await, which goes on without parking.
  const auto keepAlive = shared_from_this();
  running = true;
  frame.resume();
}

void TaskState::OnEnd() {
  const auto keepAlive = shared_from_this();
  if (wait) wait->End();
  if (running || IsFinished()) return;
  // The inner task may be the one running, and may use this one's locals: it goes first, and then finishes
  // us.
  const auto inner = awaited.lock();
  inner && !inner->IsFinished() ? inner->End() : Finish();
}

void TaskState::Finish() {
  const auto keepAlive = shared_from_this();
  std::exchange(frame, nullptr).destroy();
  End();

  const auto outer = awaiter.lock();
  if (!outer || outer->IsFinished()) return;
  if (outer->IsEnded()) return outer->Finish();
  hasOutcome ? outer->Wake() : outer->End();
}

}  // namespace Chainkeep::Detail
