#pragma once

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/world.h"

namespace Chainkeep::Tova {

/// Base of a manager that exists once in the loaded scenes. A second copy destroys its own node when it
/// wakes.
template <class T>
class SingletonComponent : public Component {
 public:
  /// Throws "... does not exist" if no active node carries a T; none is ever created.
  static T& Instance() {
    if (T* instance = FindInstance()) return *instance;
    throw std::logic_error(TypeName(typeid(T)) + " does not exist");
  }

  /// For callers that can do without. The tree is searched only while no instance is known.
  static T* FindInstance() {
    Handle<T>& instance = Service<Slot>().instance;
    if (!instance) {
      const Node* holder = World::Current().Root().FindIf(
          [](const Node& node) { return node.IsActiveInHierarchy() && node.Get<T>(); });
      if (holder) instance = holder->Get<T>();
    }
    return instance.Get();
  }

 protected:
  /// The start-up hook. It runs only on the copy that survives.
  virtual void doAwake() {}
  virtual bool OutlivesScene() const { return false; }

 private:
  // Only T, directly or through the persistent form, is one of these.
  SingletonComponent() = default;
  friend T;
  template <class>
  friend class PersistentSingletonComponent;

  struct Slot {
    Handle<T> instance;
  };

  void Awake() final {
    Handle<T>& instance = Service<Slot>().instance;
    if (!instance) instance = static_cast<T&>(*this);
    if (instance.Get() != this) {
      GetNode().Destroy();
      return Log::Info("{} has already attached to \"{}\"", TypeName(typeid(T)), instance->GetNode().Name());
    }
    if (OutlivesScene()) GetNode().SetParent(World::Current().Root());
    doAwake();
  }
};

/// A manager that stays when the scene it came with is unloaded.
template <class T>
class PersistentSingletonComponent : public SingletonComponent<T> {
  PersistentSingletonComponent() = default;
  friend T;

  bool OutlivesScene() const final { return true; }
};

/// Base of a plain service, made once per world on first use. Its constructor stays open: the content tables
/// that derive from it are aggregates, which their readers build by member.
template <class T>
class Singleton {  // NOLINT(bugprone-crtp-constructor-accessibility)
 public:
  static T& Instance() { return Service<T>(); }
};

/// Base of a content table. Its first use in a world calls `static T T::Load()`; a test may provide its own.
template <class T>
using SingletonDataAsset = Singleton<T>;

// Any record can be stored here, so the serialized bases need nothing more than the plain ones.
template <class T>
using SerializedSingletonComponent = SingletonComponent<T>;
template <class T>
using SerializedSingletonDataAsset = SingletonDataAsset<T>;

}  // namespace Chainkeep::Tova
