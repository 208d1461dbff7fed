/*
 * Draws a sheet around its holes by cutting it into a grid along the holes' edges and leaving out
 * the cells inside them. The holes are worked out anew from their nodes at each draw and each
 * touch test, so they follow nodes that move.
 */
#include "platform/ui/hole_mask.h"

#include "platform/graphics/draw_list.h"

namespace Chainkeep {
namespace {

bool AnyContains(const std::vector<Rect>& rects, Vec2 point) {
  return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Contains(point); });
}

/// The edges of the sheet and of its holes along one axis, in ascending order.
std::vector<float> Cuts(const Rect& sheet, const std::vector<Rect>& holes, int axis) {
  const float low = sheet.min[axis], high = std::max(low, sheet.Max()[axis]);
  std::set<float> cuts{low, high};
  for (const Rect& hole : holes) {
    // Clamping keeps the cuts on the sheet, and the set merges equal ones. A sheet from 0 to 100
    // with a hole from 30 to 50 gives 0, 30, 50, 100.
    cuts.insert({std::clamp(hole.min[axis], low, high), std::clamp(hole.Max()[axis], low, high)});
  }
  return {cuts.begin(), cuts.end()};
}

}  // namespace

HoleMask::HoleMask(Color tint, Sprite rim) : rim(std::move(rim)) {
  SetTint(tint);
  SetTouchable(true);
}

std::vector<Rect> HoleMask::OpenHoles(Handle<Node> Hole::* part) const {
  std::vector<Rect> open;
  for (const Hole& hole : holes) {
    // The seen node decides for both parts, and a handle that is empty drops the hole.
    if (!hole.seen || !hole.seen->IsActiveInHierarchy() || !(hole.*part)) continue;
    const Rect world = (hole.*part)->WorldRect();
    const Vec2 min = GetNode().ToLocal(Vec3(world.min, 0)), max = GetNode().ToLocal(Vec3(world.Max(), 0));
    open.push_back({min, max - min});
  }
  return open;
}

bool HoleMask::HasHoleAt(Vec2 point) const {
  return AnyContains(OpenHoles(&Hole::touched), GetNode().ToLocal(Vec3(point, 0)));
}

void HoleMask::Draw(DrawList& list) const {
  if (Alpha() <= 0) return;
  const std::vector<Rect> open = OpenHoles(&Hole::seen);
  const auto xs = Cuts(GetNode().LocalRect(), open, 0), ys = Cuts(GetNode().LocalRect(), open, 1);
  for (size_t row = 1; row < ys.size(); ++row) {
    for (size_t column = 1; column < xs.size(); ++column) {
      const Vec2 min(xs[column - 1], ys[row - 1]);
      const Rect cell{min, Vec2(xs[column], ys[row]) - min};
      // No hole edge runs through a cell, so its centre speaks for all of it. One hole in the
      // middle makes nine cells, of which eight are drawn.
      if (!AnyContains(open, cell.Center())) list.DrawRect(cell, Tint());
    }
  }
  for (const Rect& hole : open) {
    // Where two holes overlap, a rim would show as a smudge inside the other one.
    const auto touching =
        std::ranges::count_if(open, [&](const Rect& other) { return other.Overlaps(hole); });
    // A hole also counts itself, so 1 means that it stands alone.
    if (rim && touching == 1) list.DrawSliced(rim, hole, Tint());
  }
}

}  // namespace Chainkeep
