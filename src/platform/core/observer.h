#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/lifetime.h"

namespace Chainkeep {

/// The receiving end of a subscription. Sources own their observers; an observer only knows its sources in
/// order to leave them, so a chain of operators holds no cycle.
class ObserverBase : public Activity {
 public:
  ObserverBase(Handle<Lifetime> owner, std::function<void()> onCompleted)
      : owner(std::move(owner)), onCompleted(std::move(onCompleted)) {}

  const Handle<Lifetime>& Owner() const { return owner; }
  /// Ends `source` together with this observer.
  void DependOn(const std::shared_ptr<Activity>& source) { IsEnded() ? source->End() : sources.Bind(source); }
  void Complete() {
    if (IsEnded()) return;
    End();
    if (onCompleted) Guarded(owner, onCompleted);
  }

 private:
  void OnEnd() override { sources.Renew(); }

  Handle<Lifetime> owner;
  std::function<void()> onCompleted;
  Lifetime sources;
};

template <class T>
class Observer final : public ObserverBase {
 public:
  Observer(Handle<Lifetime> owner, std::function<void(const T&)> onNext, std::function<void()> onCompleted)
      : ObserverBase(std::move(owner), std::move(onCompleted)), onNext(std::move(onNext)) {}

  void Next(const T& value) {
    if (!IsEnded()) Guarded(Owner(), [&] { onNext(value); });
  }

 private:
  std::function<void(const T&)> onNext;
};

template <class T>
using Sink = std::shared_ptr<Observer<T>>;

}  // namespace Chainkeep
