#include "platform/ui/layout.h"

#include "platform/core/world.h"

namespace Chainkeep {
namespace {

/// The groups that wait for the layout phase. Arranging one may queue others, which run in the same phase.
class LayoutQueue : public Lifetime {
 public:
  LayoutQueue() {
    World::Current().On(EPhase::layout).Subscribe(*this, [this] {
      for (size_t i = 0; i < jobs.size(); ++i) std::exchange(jobs[i], {})();
      jobs.clear();
    });
  }

  std::vector<std::function<void()>> jobs;
};

}  // namespace

void SetLength(Node& node, EDirection direction, float length) {
  Vec2 delta = node.SizeDelta();
  const int axis = AxisOf(direction);
  delta[axis] = length - (node.Size()[axis] - delta[axis]);
  node.SetSizeDelta(delta);
}

Node& Stretch(Node& node, Margins margins) {
  node.SetAnchors(Anchor::BOTTOM_LEFT, Anchor::TOP_RIGHT).SetSizeDelta(-margins.Total());
  return node.SetAnchoredPosition(Vec2(margins.left, margins.bottom) - margins.Total() * node.Pivot());
}

void LayoutGroup::MarkDirty() {
  if (!IsLive() || std::exchange(dirty, true)) return;
  Service<LayoutQueue>().jobs.emplace_back([self = Handle<LayoutGroup>(*this)] {
    if (self && self->dirty) self->Rebuild();
  });
}

void LayoutGroup::Rebuild() {
  std::vector<Node*> children;
  for (Node& child : GetNode().Children()) {
    if (child.IsActive() && !child.IsBeingDestroyed() && !child.Get<IgnoreLayout>()) {
      children.push_back(&child);
    }
  }
  dirty = true;  // The sizes it sets itself must not queue it again.
  if (IsEnabled()) Arrange(children);
  dirty = false;
}

void LayoutGroup::Place(Node& child, const Rect& area) {
  if (child.AnchorMin() != child.AnchorMax()) child.SetAnchor(Anchor::CENTER);
  child.SetSize(area.size);
  child.SetLocalPosition(Vec3(area.min + area.size * child.Pivot(), child.LocalPosition().z));
}

void RebuildLayout(Node& root) {
  // Widths pass down the tree, and the lengths that follow from them pass back up.
  const auto groups = root.GetAllInChildren<LayoutGroup>();
  for (LayoutGroup* group : groups) group->Rebuild();
  for (LayoutGroup* group : groups | std::views::reverse) group->Rebuild();
}

void LinearLayout::Arrange(std::span<Node* const> children) {
  Node& node = GetNode();
  const int along = AxisOf(direction), across = 1 - along;
  const auto count = static_cast<float>(children.size());
  const Vec2 room = node.Size() - options.padding.Total();

  const float gaps = options.spacing * std::max(count - 1, 0.0f);
  float length = gaps;
  for (Node* child : children) {
    if (options.stretch) SetLength(*child, static_cast<EDirection>(across), room[across]);
    if (options.share) SetLength(*child, direction, (room[along] - gaps) / count);
    length += child->Size()[along];
  }
  // Read now: fitting the group would change the size of a child that hangs on two anchors.
  std::vector<Vec2> sizes;
  for (const Node* child : children) sizes.push_back(child->Size());
  if (options.fit) SetLength(node, direction, length + options.padding.Total()[along]);

  const Rect inner = options.padding.Inset(node.LocalRect());
  const float start = inner.min[along] + (inner.size[along] - length) * options.align[along];
  float used = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    Rect area{inner.min + (inner.size - sizes[i]) * options.align, sizes[i]};
    area.min[along] = start + (along == 0 ? used : length - used - area.size.y);
    Place(*children[i], area);
    used += area.size[along] + options.spacing;
  }
}

void GridLayout::Arrange(std::span<Node* const> children) {
  Node& node = GetNode();
  const Vec2 pitch = options.cell + options.spacing;
  const float width = node.Size().x - options.padding.Total().x;
  const int fitting = std::max(1, static_cast<int>((width + options.spacing.x) / pitch.x));
  const int columns = options.columns > 0 ? options.columns : fitting;
  const int count = static_cast<int>(children.size()), rows = (count + columns - 1) / columns;

  // A single short row is as wide as its cells, so that it stands where the block would.
  const Vec2 block = glm::max(Vec2(std::min(columns, count), rows) * pitch - options.spacing, Vec2(0));
  if (options.fit) SetLength(node, EDirection::vertical, block.y + options.padding.Total().y);

  const Rect inner = options.padding.Inset(node.LocalRect());
  const Vec2 first = inner.min + (inner.size - block) * options.align + Vec2(0, block.y - options.cell.y);
  for (int i = 0; i < count; ++i) {
    Place(*children[i], {first + Vec2(i % columns, -(i / columns)) * pitch, options.cell});
  }
}

}  // namespace Chainkeep
