/*
 * Finds the node under a point by walking the canvases and their trees against the drawing order.
 * HitTest picks a canvas that stands alone, and HitWithin searches its children before the node
 * itself, carrying the world matrix down. Whether handlers may react is a separate question, which
 * AcceptsInput answers.
 */
#include "platform/ui/hit_test.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace Chainkeep {
namespace {

/// Whether the node's rectangle, as it is seen on the screen, contains the point.
bool Contains(const Node& node, const Mat4& toWorld, Vec2 point) {
  constexpr float SMALLEST_AREA = 1e-8f;
  const glm::mat2 flat(toWorld);
  // A flattened node, as at scale 0, has no usable inverse.
  if (std::abs(glm::determinant(flat)) < SMALLEST_AREA) return false;
  return node.LocalRect().Contains(glm::inverse(flat) * (point - Vec2(toWorld[3])));
}

bool TakesTouch(const Node& node, Vec2 point) {
  const auto graphics = LiveComponents<Graphic>(node);
  // One live graphic with a hole here rules out the whole node, even if another of its components
  // takes touches. Its children have been tried by then.
  if (std::ranges::any_of(graphics, [&](const Graphic* graphic) { return graphic->HasHoleAt(point); })) {
    return false;
  }
  return IsTouchTarget(node);
}

bool LetsTouchesThrough(const Node& node) {
  const auto* canvas = node.Get<Canvas>();
  const auto* group = node.Get<CanvasGroup>();
  return !node.IsActive() || (canvas && !canvas->IsDrawn()) || (group && !group->BlocksRaycasts());
}

Node* HitWithin(Node& node, const Mat4& toWorld, Vec2 point) {
  const bool inside = Contains(node, toWorld, point);
  // Children may stick out of their parent, so a miss ends the search only at a Clip.
  if (!inside && node.Get<Clip>()) return nullptr;
  for (Node& child : node.Children() | std::views::reverse) {
    if (LetsTouchesThrough(child)) continue;
    // HitTest visits such a canvas as a pass of its own, free of the clips above it.
    if (const auto* canvas = child.Get<Canvas>(); canvas && canvas->StandsAlone()) continue;
    if (Node* hit = HitWithin(child, toWorld * child.LocalMatrix(), point)) return hit;
  }
  return inside && TakesTouch(node, point) ? &node : nullptr;
}

bool AnyUpwards(const Node* node, bool (*predicate)(const Node&)) {
  return node && (predicate(*node) || AnyUpwards(node->Parent(), predicate));
}

}  // namespace

Node* HitTest(Vec2 point) {
  const auto passes = RenderPass::All();
  for (const RenderPass* pass : passes | std::views::reverse) {
    const auto* canvas = dynamic_cast<const Canvas*>(pass);
    Node& root = pass->GetNode();
    // HitWithin checks children only, so the root and everything above it are checked here.
    if (!canvas || !canvas->StandsAlone() || AnyUpwards(&root, LetsTouchesThrough)) continue;
    if (Node* hit = HitWithin(root, root.WorldMatrix(), point)) return hit;
  }
  return nullptr;
}

bool IsTouchTarget(const Node& node) {
  return std::ranges::any_of(LiveComponents<Graphic>(node), &Graphic::IsTouchable) ||
         !LiveComponents<IPointerHandler>(node).empty();
}

bool AcceptsInput(const Node& node) {
  return !AnyUpwards(&node, [](const Node& above) {
    const auto* group = above.Get<CanvasGroup>();
    return group && !group->IsInteractable();
  });
}

}  // namespace Chainkeep
