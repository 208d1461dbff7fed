/*
 * Maintains the scene tree as nodes are added, moved, switched and destroyed, and tells components
 * through hooks. A parent owns its children while each child points back with a raw pointer, so a
 * move has to update both sides. The cached activeInHierarchy follows from a node's own flag and
 * its parent's state, and RefreshActive brings it up to date after either changes. Destroy only
 * queues a node; RemoveDestroyed tears it down later. Hooks may change the tree while it is being
 * walked, which is why several loops go by index.
 */
#include "platform/core/node.h"

#include <algorithm>

#include "platform/core/world.h"

namespace Chainkeep {
namespace {

struct DestructionQueue {
  std::vector<Handle<Node>> nodes;
};

}  // namespace

Node::Node(std::string name, Node* parent)
    : name(std::move(name)), parent(parent), activeInHierarchy(!parent || parent->activeInHierarchy) {}

// The root's own name is left out: "Bar" below "Hud" below the root gives "Hud/Bar".
std::string Node::Path() const { return parent && parent->parent ? parent->Path() + '/' + name : name; }

bool Node::IsDescendantOf(const Node& ancestor) const {
  return parent && (parent == &ancestor || parent->IsDescendantOf(ancestor));
}

Node& Node::AddChild(std::string childName) {
  Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName), this));
  Notify(&Component::OnChildrenChanged);
  return child;
}

Node& Node::Instantiate(std::string childName, const Template& build, bool activate) {
  Node& child = AddChild(std::move(childName));
  // A new node starts active, so it is switched off before the template attaches components, each
  // of which refreshes itself on being added.
  child.SetActive(false);
  build(child);
  child.SetActive(activate);
  return child;
}

// Needs a parent. The pointer is moved out before the erase, so the erase destroys only an empty
// slot. `parent` still names the old parent afterwards, and the caller must update it or insert
// the node there again.
std::unique_ptr<Node> Node::DetachFromParent() {
  const auto place = parent->children.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent->children.erase(place);
  parent->Notify(&Component::OnChildrenChanged);
  return self;
}

void Node::SetParent(Node& newParent, bool keepWorldPlacement) {
  if (&newParent == parent) return;
  if (&newParent == this || newParent.IsDescendantOf(*this)) {
    throw std::logic_error(Path() + " cannot become its own descendant");
  }
  // World values derive from the chain of parents, so they are read before the move.
  const Vec3 oldPosition = WorldPosition(), oldScale = WorldScale();
  const Quat oldRotation = WorldRotation();
  const bool parentsTurnAlike = parent->WorldRotation() == newParent.WorldRotation();

  newParent.children.push_back(DetachFromParent());
  parent = &newParent;
  if (keepWorldPlacement) {
    // Recomputes sizeDelta for the new parent: at size 30 and an anchor span of 100 it becomes
    // -70.
    SetSize(size);
    SetWorldPosition(oldPosition);
    // Going through a quaternion can rewrite the angles, turning 370 into about 10, so they are
    // left as set when the parents' rotations match.
    if (!parentsTurnAlike) SetWorldRotation(oldRotation);
    const Vec3 parentScale = parent->WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // World scale 2 under a parent at 4 gives 0.5. An axis on which the parent has scale 0 keeps
      // its local value.
      if (parentScale[axis] != 0) scale[axis] = oldScale[axis] / parentScale[axis];
    }
  }
  // When the local values are kept, sizeDelta stays and the size follows the new parent's span.
  RefreshSize();
  RefreshActive();
  parent->Notify(&Component::OnChildrenChanged);
}

int Node::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index counts places after removal: moving A to 1 in A, B, C gives B, A, C. Values out of
// range are clamped to the first or last place.
void Node::SetSiblingIndex(int index) {
  auto self = DetachFromParent();
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                          std::move(self));
  parent->Notify(&Component::OnChildrenChanged);
}

void Node::Destroy() {
  // The flag lets repeated calls queue the node only once.
  if (!std::exchange(doomed, true)) Service<DestructionQueue>().nodes.emplace_back(*this);
}

void Node::RemoveDestroyed() {
  auto& queue = Service<DestructionQueue>().nodes;
  for (size_t i = 0; i < queue.size(); ++i) {  // The hooks may add to the queue.
    Node* node = queue[i].Get();
    // A queued node may already have gone together with an ancestor handled earlier.
    if (!node) continue;
    node->SetActive(false);
    for (Component* component : node->GetAllInChildren<Component>()) {
      if (component->awake) component->Call(&Component::OnDestroy);
    }
    node->EndLifetimes();
    // The returned owner is dropped at once, which frees the node and its subtree, so this must
    // come last.
    node->DetachFromParent();
  }
  queue.clear();
}

void Node::EndLifetimes() {
  EndLifetime();
  whileActive.Renew();
  for (const auto& component : components) {
    component->whileLive.Renew();
    component->EndLifetime();
  }
  for (const auto& child : children) child->EndLifetimes();
}

void Node::SetActive(bool value) {
  // The parent hears of a change to the node's own flag even where an inactive ancestor leaves the
  // hierarchy state as it was.
  if (std::exchange(active, value) != value && parent) parent->Notify(&Component::OnChildrenChanged);
  RefreshActive();
}

void Node::RefreshActive() {
  if (activeInHierarchy == (active && (!parent || parent->activeInHierarchy))) return;

  // The whole subtree switches before any hook runs, so that hooks see a consistent tree and may change it.
  std::vector<Node*> switched{this};
  // Toggling is enough because a child whose own flag is on always shares its parent's cached
  // state. A child whose flag is off is inactive either way, so its subtree is skipped.
  const auto flip = [&switched](auto& self, Node& node) -> void {
    node.activeInHierarchy = !node.activeInHierarchy;
    for (const auto& child : node.children) {
      if (child->active) self(self, *switched.emplace_back(child.get()));
    }
  };
  flip(flip, *this);

  for (Node* node : switched) {
    // Reads the current state, since a hook run for an earlier node may have switched this one
    // again.
    if (!node->activeInHierarchy) node->whileActive.Renew();
    for (size_t i = 0; i < node->components.size(); ++i) node->components[i]->Refresh();
  }
}

Node* Node::FindIf(const std::function<bool(Node&)>& predicate) {
  if (predicate(*this)) return this;
  for (size_t i = 0; i < children.size(); ++i) {  // The predicate may add children.
    if (Node* match = children[i]->FindIf(predicate)) return match;
  }
  return nullptr;
}

Node* Node::Find(std::string_view wantedName) {
  return FindIf([&](const Node& node) { return node.name == wantedName; });
}

void Node::ForEach(const std::function<void(Node&)>& action) {
  FindIf([&](Node& node) {
    action(node);
    // Never reporting a match makes the search visit the whole subtree.
    return false;
  });
}

void Node::Notify(void (Component::*hook)()) {
  for (size_t i = 0; i < components.size(); ++i) {  // The hook may add components.
    if (components[i]->awake) components[i]->Call(hook);
  }
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Path() + " has no " + TypeName(type));
}

Component& Node::Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates) {
  Component& added = *components.emplace_back(std::move(component));
  added.node = this;
  added.updates = updates;
  added.lateUpdates = lateUpdates;
  // Comes last, so that the component already has its node and update flags when it refreshes.
  added.Refresh();
  return added;
}

}  // namespace Chainkeep
