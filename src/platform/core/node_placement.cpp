// The transform and rectangle of a Node.
#include "platform/core/node.h"

namespace Chainkeep {

Node& Node::SetLocalPosition(Vec3 position) {
  // The inverse of LocalPosition: only the offset from the anchor point is stored, so the node
  // moves along when the parent's size changes.
  anchoredPosition = position - Vec3(AnchorPoint(), 0);
  return *this;
}

Node& Node::SetLocalAngles(Vec3 degrees) {
  angles = degrees;
  rotation = FromEuler(degrees);
  return *this;
}

Node& Node::SetLocalScale(Vec3 value) {
  scale = value;
  return *this;
}

Node& Node::SetWorldPosition(Vec3 position) {
  return SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

Node& Node::SetWorldRotation(Quat value) {
  // The conjugate of a unit quaternion is its inverse, so this takes the parent's turn out. The
  // rotation is then rebuilt from the resulting angles, which keeps the two fields in step.
  return SetLocalAngles(ToEuler(parent ? glm::conjugate(parent->WorldRotation()) * value : value));
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
  // Scale, then rotation, then offset; ToLocal undoes them in the opposite order, starting from
  // the root.
  const Vec3 inParent = LocalPosition() + rotation * (scale * localPoint);
  return parent ? parent->ToWorld(inParent) : inParent;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
  Vec3 point = glm::conjugate(rotation) * (inParent - LocalPosition());
  for (int axis = 0; axis < 3; ++axis) point[axis] = scale[axis] != 0 ? point[axis] / scale[axis] : 0;
  return point;
}

Mat4 Node::LocalMatrix() const {
  Mat4 matrix = angles == Vec3(0) ? Mat4(1) : glm::mat4_cast(rotation);
  // Scaling the columns applies the scale before the rotation, as ToWorld does.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(LocalPosition(), 1);
  return matrix;
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  RefreshSize();
  return *this;
}

Node& Node::SetPivot(Vec2 value) {
  // The size does not depend on the pivot, so there is nothing to refresh.
  pivot = value;
  return *this;
}

Node& Node::SetAnchoredPosition(Vec2 position) {
  anchoredPosition = Vec3(position, anchoredPosition.z);
  return *this;
}

Node& Node::SetSizeDelta(Vec2 value) {
  sizeDelta = value;
  RefreshSize();
  return *this;
}

Rect Node::WorldRect() const {
  const Rect rect = LocalRect();
  Vec2 min = ToWorld(Vec3(rect.min, 0)), max = min;
  // Under rotation any corner can be the outermost, so all four are measured, the first of them
  // above.
  for (const Vec2 corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 point = ToWorld(Vec3(rect.min + rect.size * corner, 0));
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return {min, max - min};
}

Vec2 Node::AnchorPoint() const {
  if (!parent) return {0, 0};
  // Relative to the parent's pivot: with a parent 100 wide, its pivot at 0.5 and both anchors at
  // 0, x is -50.
  return parent->size * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot);
}

void Node::RefreshSize() {
  // A parent 200 wide, anchors at 0 and 1 and a sizeDelta of -20 give a width of 180.
  const Vec2 newSize = AnchorSpan() + sizeDelta;
  // The new size is stored before the children refresh, because their spans read it. An unchanged
  // size ends the recursion here.
  if (std::exchange(size, newSize) == newSize) return;
  // By index, since a hook may add to the list.
  for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshSize();
  Notify(&Component::OnRectChanged);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

}  // namespace Chainkeep
