/*
 * Turns the switches of a node and its component into hook calls. Refresh() compares the wanted
 * state with the last one and calls hooks only on a change; the frame subscriptions hang on
 * whileLive, which is renewed when the component stops being live. Exceptions from hooks are
 * logged here.
 */
#include "platform/core/component.h"

#include "platform/core/node.h"
#include "platform/core/world.h"

namespace Chainkeep {

void Component::SetEnabled(bool value) {
  enabled = value;
  Refresh();
}

Subscription Component::StartRoutine(Task<> routine) {
  const Subscription running = Spawn(node->WhileActive(), std::move(routine));
  if (!node->IsActiveInHierarchy()) running.Dispose();
  return running;
}

std::string Component::Describe() const { return node ? node->Path() : ""; }

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    LogFailure(*this, std::current_exception());
  }
}

void Component::Refresh() {
  // The flag is set before the call, so a hook that leads back here cannot wake twice. A disabled
  // component wakes too.
  if (node->IsActiveInHierarchy() && !std::exchange(awake, true)) Call(&Component::Awake);

  const bool shouldLive = enabled && node->IsActiveInHierarchy();
  if (std::exchange(live, shouldLive) == shouldLive) return;
  if (live) {
    BeginUpdates();
    Call(&Component::OnEnable);
  } else {
    whileLive.Renew();
    Call(&Component::OnDisable);
  }
}

void Component::BeginUpdates() {
  const World& world = World::Current();
  if (!started) {
    world.On(EPhase::start).Subscribe(whileLive, [this] {
      // Renewing ends this subscription, so Start runs once. Updates are bound before Start is
      // called, so that a Start which disables the component also cancels them.
      whileLive.Renew();
      started = true;
      BeginUpdates();
      Call(&Component::Start);
    });
    return;
  }
  if (updates) world.On(EPhase::update).Subscribe(whileLive, [this] { Call(&Component::Update); });
  if (lateUpdates) {
    world.On(EPhase::lateUpdate).Subscribe(whileLive, [this] { Call(&Component::LateUpdate); });
  }
}

}  // namespace Chainkeep
