#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Chainkeep {

/// Fills a fresh, still inactive node with children and components.
using Template = std::function<void(Node&)>;

/// An object of the scene tree. It owns its children and components, and has a 3D transform and a rectangle.
///
/// The rectangle hangs on its anchors, two points of the parent's rectangle given as 0..1 from the bottom
/// left. The node's origin is its pivot. By default anchors and pivot are centred and the size is zero, which
/// makes a plain transform whose anchored and local positions are the same.
class Node final : public Lifetime {
 public:
  /// Use AddChild; only the world makes a node without a parent.
  Node(std::string name, Node* parent);

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the scene down to this node, joined by '/'.
  std::string Path() const;
  std::string Describe() const override { return Path(); }

  // The tree.

  Node* Parent() const { return parent; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  /// In sibling order, which is drawing order. Do not add or move children while walking it.
  auto Children() const {
    return children | std::views::transform([](const auto& child) -> Node& { return *child; });
  }
  bool IsDescendantOf(const Node& ancestor) const;

  /// An empty, active last child.
  Node& AddChild(std::string childName);
  /// A last child whose components wake only once the template has made and wired them all.
  Node& Instantiate(std::string childName, const Template& build, bool activate = true);
  /// Makes this the last child of `newParent`. Without `keepWorldPlacement` the local values are kept
  /// instead.
  void SetParent(Node& newParent, bool keepWorldPlacement = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }
  /// Removes it with all its descendants at the end of the frame. Until then it is fully usable.
  void Destroy();
  bool IsBeingDestroyed() const { return doomed || (parent && parent->IsBeingDestroyed()); }

  bool IsActive() const { return active; }
  /// Active, and so are all its ancestors.
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);
  /// A scope that ends at the next deactivation.
  Lifetime& WhileActive() { return whileActive; }

  // Searches cover this node and its descendants, inactive ones too, parents before children.

  Node* FindIf(const std::function<bool(Node&)>& predicate);
  Node* Find(std::string_view wantedName);
  void ForEach(const std::function<void(Node&)>& action);

  // Components. A lookup's T may also be an interface.

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    // Naming a hook through T gives Component's own only if T does not override it.
    using Inherited = void (Component::*)();
    constexpr bool inheritsUpdate = requires(void take(Inherited)) { take(&T::Update); };
    constexpr bool inheritsLateUpdate = requires(void take(Inherited)) { take(&T::LateUpdate); };
    return static_cast<T&>(
        Attach(std::make_unique<T>(std::forward<Args>(args)...), !inheritsUpdate, !inheritsLateUpdate));
  }

  auto Components() const {
    return components | std::views::transform([](const auto& component) -> Component& { return *component; });
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if constexpr (std::is_final_v<T>) {
        // Nothing derives from a final class, so a component is one only if it is one whole: comparing the
        // types says so for far less than a cast, which walks the component's bases (each node's drawing asks
        // for several of them, every frame).
        const Component& held = *component;
        if (typeid(held) == typeid(T)) return static_cast<T*>(component.get());
      } else if (auto* match = dynamic_cast<T*>(component.get())) {
        return match;
      }
    }
    return nullptr;
  }

  /// Get, for a component that must be there.
  template <class T>
  T& Require() const {
    T* match = Get<T>();
    if (!match) ThrowMissing(typeid(T));
    return *match;
  }

  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent ? match : parent->GetInParents<T>();
  }

  template <class T>
  T* GetInChildren() {
    const Node* holder = FindIf([](const Node& node) { return node.Get<T>() != nullptr; });
    return holder ? holder->Get<T>() : nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> matches;
    ForEach([&](const Node& node) {
      for (const auto& component : node.components) {
        if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
      }
    });
    return matches;
  }

  // The transform. "Local" is relative to the parent's origin; angles are Euler degrees, kept as they were
  // set.

  Vec3 LocalPosition() const { return anchoredPosition + Vec3(AnchorPoint(), 0); }
  Node& SetLocalPosition(Vec3 position);
  Vec3 LocalAngles() const { return angles; }
  Node& SetLocalAngles(Vec3 degrees);
  Vec3 LocalScale() const { return scale; }
  Node& SetLocalScale(Vec3 value);
  Node& SetLocalScale(float uniform) { return SetLocalScale(Vec3(uniform)); }

  Vec3 WorldPosition() const { return parent ? parent->ToWorld(LocalPosition()) : LocalPosition(); }
  Node& SetWorldPosition(Vec3 position);
  Quat WorldRotation() const { return parent ? parent->WorldRotation() * rotation : rotation; }
  Node& SetWorldRotation(Quat value);
  /// The product of the scales from the root down.
  Vec3 WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

  Vec3 ToWorld(Vec3 localPoint) const;
  /// An axis at scale 0 gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;
  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const { return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

  // The rectangle, in the node's own units.

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Node& SetAnchors(Vec2 min, Vec2 max);
  Node& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  Vec2 Pivot() const { return pivot; }
  Node& SetPivot(Vec2 value);
  /// The pivot's offset from its place between the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  Node& SetAnchoredPosition(Vec2 position);
  /// How much larger than the span between the anchors it is.
  Vec2 SizeDelta() const { return sizeDelta; }
  Node& SetSizeDelta(Vec2 value);
  Vec2 Size() const { return size; }
  Node& SetSize(Vec2 value) { return SetSizeDelta(value - AnchorSpan()); }
  Rect LocalRect() const { return {-pivot * size, size}; }
  /// The bounds of the rectangle in world x and y.
  Rect WorldRect() const;

 private:
  friend class World;

  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  Component& Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates);
  std::unique_ptr<Node> DetachFromParent();
  void RefreshActive();
  void RefreshSize();
  /// Runs a hook of every component that has woken.
  void Notify(void (Component::*hook)());
  Vec2 AnchorSpan() const { return parent ? parent->size * (anchorMax - anchorMin) : Vec2(0); }
  Vec2 AnchorPoint() const;
  /// Carries out the frame's Destroy calls.
  static void RemoveDestroyed();
  void EndLifetimes();

  std::string name;
  Node* parent;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<Node>> children;
  Lifetime whileActive;
  bool active = true, activeInHierarchy, doomed = false;

  Vec3 anchoredPosition{}, angles{}, scale{1};
  Quat rotation{1, 0, 0, 0};
  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{}, size{};
};

}  // namespace Chainkeep
