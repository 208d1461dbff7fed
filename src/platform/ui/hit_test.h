#pragma once

#include <vector>

#include "platform/core/node.h"

namespace Chainkeep {

/// The frontmost node that takes touches at a point of the screen: one with a touchable graphic or a pointer
/// handler. Nothing does at scale 0, outside its clip, on an undrawn canvas or in a group that lets touches
/// through. Alpha makes no difference.
Node* HitTest(Vec2 point);

/// Whether the node has what it takes to be hit, wherever it is.
bool IsTouchTarget(const Node& node);

/// False inside a group that is not interactable, where a touch is swallowed and no handler hears of it.
bool AcceptsInput(const Node& node);

template <class T>
std::vector<T*> LiveComponents(const Node& node) {
  std::vector<T*> matches;
  for (Component& component : node.Components()) {
    auto* match = dynamic_cast<T*>(&component);
    if (match && component.IsLive()) matches.push_back(match);
  }
  return matches;
}

/// The nearest node with a live handler of that kind, from `node` upwards.
template <class Handler>
Node* FindHandler(Node* node) {
  while (node && LiveComponents<Handler>(*node).empty()) node = node->Parent();
  return node;
}

}  // namespace Chainkeep
