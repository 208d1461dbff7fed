/*
 * Keeps values in a tree where each node holds its children by value and points back at its
 * parent. Add sets that back pointer, GetDepth follows it upwards, and Remove uses it to reach the
 * list that owns the node. The children sit in a std::list because its elements never move, so
 * parent pointers and the references from Add stay valid while siblings come and go.
 */
#pragma once

#include <list>
#include <utility>

#include "platform/core/log.h"

namespace Chainkeep::Tova {

/// One node of a tree of values; it owns its children. Searches go depth first, parents before children.
template <class T>
class TreeContainer {
 public:
  explicit TreeContainer(T value, TreeContainer* parent = nullptr)
      : parent(parent), value(std::move(value)) {}
  // A copy's children would still point at the old parent.
  TreeContainer(const TreeContainer&) = delete;
  TreeContainer& operator=(const TreeContainer&) = delete;

  TreeContainer* Parent() const { return parent; }
  const T& Value() const { return value; }
  bool IsRoot() const { return !parent; }
  bool HasChild() const { return !children.empty(); }
  int CountChildren() const { return static_cast<int>(children.size()); }
  std::list<TreeContainer>& GetChildren() { return children; }
  int GetDepth() const { return parent ? parent->GetDepth() + 1 : 0; }

  // Counts the descendants at every level, without the node itself.
  int CountAllChildren() const {
    int count = CountChildren();
    for (const auto& child : children) count += child.CountAllChildren();
    return count;
  }

  TreeContainer& Add(T childValue) { return children.emplace_back(std::move(childValue), this); }
  bool Contains(const T& wanted) { return Find(wanted) != nullptr; }
  void Clear() { children.clear(); }

  /// Destroys the first node that holds the value, with its subtree. A root is only emptied.
  void Remove(const T& wanted) {
    TreeContainer* node = Find(wanted);
    if (!node) return;
    node->Clear();
    // Matches by address, not by value, so a sibling holding an equal value stays. The node is
    // destroyed here.
    if (node->parent) node->parent->children.remove_if([node](const auto& child) { return &child == node; });
  }

  void DumpAllNode() const {
    Log::Info("{:{}}{}", "", 4 * GetDepth(), value);
    for (const auto& child : children) child.DumpAllNode();
  }

 private:
  TreeContainer* Find(const T& wanted) {
    if (value == wanted) return this;
    for (auto& child : children) {
      if (auto* match = child.Find(wanted)) return match;
    }
    return nullptr;
  }

  std::list<TreeContainer> children;
  TreeContainer* parent;
  T value;
};

}  // namespace Chainkeep::Tova
