#pragma once

#include <string>

#include "platform/core/lifetime.h"
#include "platform/core/task.h"

namespace Chainkeep {

class Node;

/// Behaviour or looks attached to a node, made by Node::Add. It is live while it is enabled and its node is
/// active in the hierarchy. Deactivation stops its updates and routines, but not its subscriptions, tweens or
/// other tasks: those end when it is destroyed.
class Component : public Lifetime {
 public:
  /// Not yet available in the constructor.
  Node& GetNode() const { return *node; }
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsLive() const { return live; }

  /// Spawns a task that also stops when the node is deactivated.
  Subscription StartRoutine(Task<> routine);

  std::string Describe() const override;

  /// Once, when the node first becomes active: inside the call that activates it or adds this component.
  virtual void Awake() {}
  /// Once, at the start of a frame, before the first update.
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Every frame. Only components that override these cost anything.
  virtual void Update() {}
  virtual void LateUpdate() {}
  /// At the end of the frame in which the node was destroyed, if it ever woke.
  virtual void OnDestroy() {}
  /// The node's size has changed.
  virtual void OnRectChanged() {}
  /// A child was added, removed, reordered, resized, or switched on or off.
  virtual void OnChildrenChanged() {}

 private:
  friend class Node;

  void Call(void (Component::*hook)());
  /// Runs the hooks that the node's and this component's switches call for.
  void Refresh();
  void BeginUpdates();

  Node* node = nullptr;
  Lifetime whileLive;
  bool enabled = true, awake = false, live = false, started = false;
  bool updates = false, lateUpdates = false;
};

}  // namespace Chainkeep
