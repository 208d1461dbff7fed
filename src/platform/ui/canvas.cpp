/*
 * Draws trees of interface nodes and fits them to the screen. Render starts at a canvas that
 * stands alone, and DrawContents and DrawChild then call each other down the tree, each child
 * restoring the list's state when it is done. ShownAlpha looks the other way, up through the
 * parents, for what the walk down does not pass.
 */
#include "platform/ui/canvas.h"

#include "platform/core/world.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/screen.h"

namespace Chainkeep {
namespace {

void DrawContents(const Node& node, DrawList& list);

void DrawChild(const Node& node, DrawList& list) {
  if (!node.IsActive() || node.LocalScale().x == 0 || node.LocalScale().y == 0) return;
  // A canvas that stands alone gets its own Render call, so drawing it here too would show it
  // twice.
  if (const auto* canvas = node.Get<Canvas>(); canvas && (!canvas->IsDrawn() || canvas->StandsAlone())) {
    return;
  }
  const auto* group = node.Get<CanvasGroup>();
  if (group && group->Alpha() <= 0) return;

  const auto saved = list.Save();
  list.Transform(node.LocalMatrix());
  if (group) list.Fade(group->Alpha());
  DrawContents(node, list);
}

void DrawContents(const Node& node, DrawList& list) {
  if (const auto* effect = node.Get<DrawEffect>()) {
    Mat4 matrix(effect->scale);
    // Keeps the centre in place: with scale 0.9 and a centre at 50, 50 maps to 45 + 5 = 50.
    matrix[3] = Vec4(node.LocalRect().Center() * (1 - effect->scale), 0, 1);
    list.Transform(matrix);
    list.Tint(effect->tint);
  }
  if (node.Get<Clip>()) list.Clip(node.LocalRect());
  for (const Component& component : node.Components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(&component);
    if (drawable && drawable->IsLive()) drawable->Draw(list);
  }
  for (const Node& child : node.Children()) DrawChild(child, list);
}

// Puts one signal ahead of the screen's changes, so that subscribers also run for the present
// shape.
Stream<> ScreenShapes() { return Just().Concat(Service<Screen>().Changed()); }

}  // namespace

const Canvas* Canvas::Outer() const { return GetNode().Parent()->GetInParents<Canvas>(); }

int Canvas::DrawOrder() const { return StandsAlone() ? order.value_or(0) : Outer()->DrawOrder(); }

void Canvas::Awake() {
  if (!Outer()) {
    ScreenShapes().Subscribe(*this, [this] { GetNode().SetSize(Service<Screen>().CanvasSize()); });
  }
}

void Canvas::Render(DrawList& list) const {
  // Takes in the node's own group and those above. DrawContents does not fade by the root's group,
  // so it counts once.
  const float alpha = StandsAlone() ? ShownAlpha(GetNode()) : 0;
  if (alpha <= 0) return;
  const auto saved = list.Save();
  list.Transform(GetNode().WorldMatrix());
  list.Fade(alpha);
  DrawContents(GetNode(), list);
}

void SafeArea::Awake() {
  ScreenShapes().Subscribe(*this, [this] {
    const Screen& screen = Service<Screen>();
    const Vec2 size = screen.Size();
    // Anchors are shares of the parent: a safe area starting at 100 of 2000 gives 0.05.
    GetNode().SetAnchors(screen.SafeArea().min / size, screen.SafeArea().Max() / size);
  });
}

float ShownAlpha(const Node& node) {
  if (!node.IsActiveInHierarchy() || !node.GetInParents<Canvas>()) return 0;
  float alpha = 1;
  for (const Node* above = &node; above; above = above->Parent()) {
    if (const auto* canvas = above->Get<Canvas>(); canvas && !canvas->IsDrawn()) return 0;
    if (const auto* group = above->Get<CanvasGroup>()) alpha *= group->Alpha();
  }
  return alpha;
}

}  // namespace Chainkeep
