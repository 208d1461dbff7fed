#pragma once

#include "platform/core/node.h"

// Setters for one coordinate of a node, which keep the others.
namespace Chainkeep::Tova {

inline void SetWorldY(Node& node, float y) {
  const Vec3 position = node.WorldPosition();
  node.SetWorldPosition({position.x, y, position.z});
}

inline void SetLocalX(Node& node, float x) {
  node.SetLocalPosition({x, node.LocalPosition().y, node.LocalPosition().z});
}

inline void SetLocalY(Node& node, float y) {
  node.SetLocalPosition({node.LocalPosition().x, y, node.LocalPosition().z});
}

inline void AddLocalX(Node& node, float x) { SetLocalX(node, node.LocalPosition().x + x); }
inline void AddLocalY(Node& node, float y) { SetLocalY(node, node.LocalPosition().y + y); }

/// The world angle about z, in degrees.
inline void SetRotZ(Node& node, float z) {
  node.SetWorldRotation(FromEuler({Vec2(ToEuler(node.WorldRotation())), z}));
}

inline void SetScaleY(Node& node, float y) {
  node.SetLocalScale({node.LocalScale().x, y, node.LocalScale().z});
}
inline void SetScaleZ(Node& node, float z) { node.SetLocalScale({Vec2(node.LocalScale()), z}); }

/// They are still there, and still counted, until the end of the frame.
inline void DestroyAllChildren(Node& node) {
  for (Node& child : node.Children()) child.Destroy();
}

}  // namespace Chainkeep::Tova
