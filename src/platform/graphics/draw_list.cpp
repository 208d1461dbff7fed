/*
 * Turns sprites, slices, tiles and triangles into vertices in canvas units, with the state's
 * matrix, colour, clip and blend applied as each shape is added. Shapes end in DrawTexture or
 * DrawTriangles, which append vertices and call Place; that groups them into batches of one
 * texture and clip. A shape may join an earlier batch if nothing since lies near it, which leaves
 * that batch's vertices in several runs, chained by index from its extent. Order then copies the
 * runs together, so it has to come before a batch is read as one range from `first` over `count`.
 */
#include "platform/graphics/draw_list.h"

#include <array>
#include <limits>
#include <numbers>

#include "platform/core/world.h"
#include "platform/graphics/screen.h"

namespace Chainkeep {
namespace {

constexpr Rect WHOLE{{0, 0}, {1, 1}};
// From the bottom left round to the top left. Covers and HideEarlier know an upright quad by
// corners 0 and 1 sharing y, and 0 and 3 sharing x.
constexpr std::array<Vec2, 4> QUAD_CORNERS{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array QUAD_TRIANGLES{0, 1, 2, 0, 2, 3};
/// How far, in units, rounding may leave a full-screen picture short of the canvas's edge.
constexpr float COVER_SLACK = 0.1f;
/// In units, how far apart two shapes must lie to be drawn in either order. Far more than the rasteriser's
/// rounding of a corner, a 256th of a pixel, at the smallest scale drawn (a quarter of the screen's pixels).
constexpr float SEPARATION = 0.5f;
/// How many batches back a shape looks for one of its texture. It bounds the work for each shape.
constexpr size_t LOOKBACK = 16;
/// A shape extends the last run while the run's bounds stay within this many times the area of its shapes,
/// so that a run of scattered sparks does not stand in the way of everything between them.
constexpr float RUN_SPREAD = 2;

Rect Intersection(Rect a, Rect b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

// Written as a negation so that a NaN side counts as empty.
bool IsEmpty(Rect rect) { return !(rect.size.x > 0 && rect.size.y > 0); }

Vec2 PointIn(Rect rect, Vec2 fraction) { return rect.min + rect.size * fraction; }
Rect PartOf(Rect rect, Rect fraction) { return {PointIn(rect, fraction.min), rect.size * fraction.size}; }
// The inverse of PartOf: in a 4 by 4 rectangle at the origin, one of 2 by 4 at x 1 gives {{0.25,
// 0}, {0.5, 1}}. The sides of `rect` must not be zero.
Rect FractionOf(Rect rect, Rect part) { return {(part.min - rect.min) / rect.size, part.size / rect.size}; }

Rect BoundsOf(const std::array<Vec2, 4>& points) {
  const Vec2 min = glm::min(glm::min(points[0], points[1]), glm::min(points[2], points[3]));
  const Vec2 max = glm::max(glm::max(points[0], points[1]), glm::max(points[2], points[3]));
  return {min, max - min};
}

Rect Union(Rect a, Rect b) {
  const Vec2 min = glm::min(a.min, b.min);
  return {min, glm::max(a.Max(), b.Max()) - min};
}

Rect Grown(Rect rect, float by) { return {rect.min - by, rect.size + 2 * by}; }

float Area(Rect rect) { return rect.size.x * rect.size.y; }

std::array<Vec2, 4> CornersOf(const DrawList& list, Rect rect) {
  std::array<Vec2, 4> corners;
  for (int i = 0; i < 4; ++i) corners[i] = list.ToCanvas({PointIn(rect, QUAD_CORNERS[i]), 0});
  return corners;
}

bool Covers(const std::array<Vec2, 4>& quad, Rect area) {
  // A turned quad can have bounds that cover the area while its corners leave parts bare.
  const bool isUpright = quad[0].y == quad[1].y && quad[0].x == quad[3].x;
  return isUpright && glm::distance(Intersection(BoundsOf(quad), area).size, area.size) < COVER_SLACK;
}

}  // namespace

void DrawList::Clear() {
  const Screen& screen = Service<Screen>();
  canvas = screen.CanvasRect();
  pixelsPerUnit = screen.PixelsPerUnit();
  state = {.clip = canvas};
  vertices.clear();
  batches.clear();
  runs.clear();
  extents.clear();
  isOrdered = true;
}

void DrawList::Scale(Vec2 factor) {
  state.matrix[0] *= factor.x;
  state.matrix[1] *= factor.y;
}

void DrawList::Rotate(float degrees) {
  const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
  const Vec4 x = state.matrix[0], y = state.matrix[1];
  state.matrix[0] = x * cosine + y * sine;
  state.matrix[1] = y * cosine - x * sine;
}

// Clips only ever shrink here; a turned rectangle clips to its upright bounds on the canvas.
void DrawList::Clip(Rect rect) { state.clip = Intersection(state.clip, CanvasBounds(rect)); }

void DrawList::FaceViewer() {
  for (int axis = 0; axis < 3; ++axis) {
    // A length is never negative, so a mirroring scale applied before this call is lost.
    const float scale = glm::length(Vec3(state.matrix[axis]));
    state.matrix[axis] = Vec4(0);
    state.matrix[axis][axis] = scale;
  }
}

Vec2 DrawList::ToCanvas(Vec3 point) const {
  const Mat4& m = state.matrix;
  return {m[0].x * point.x + m[1].x * point.y + m[2].x * point.z + m[3].x,
          m[0].y * point.x + m[1].y * point.y + m[2].y * point.z + m[3].y};
}

Rect DrawList::CanvasBounds(Rect rect) const { return BoundsOf(CornersOf(*this, rect)); }

void DrawList::DrawSprite(const Sprite& sprite, Rect rect, Color color) {
  DrawPart(sprite, rect, WHOLE, color);
}

void DrawList::DrawPart(const Sprite& sprite, Rect rect, Rect part, Color color) {
  const Sprite::Data& data = sprite.Get();
  const Rect visible = Intersection(part, data.trim);
  if (IsEmpty(visible)) return;
  Rect onSprite = FractionOf(data.trim, visible);
  // Fractions count from the bottom, textures from the top: a strip at 0 of height 0.25 begins at
  // 0.75.
  onSprite.min.y = 1 - onSprite.Max().y;
  // The target shrinks by the same share as the part, so trimmed margins stay empty instead of
  // being stretched over.
  DrawTexture(data.texture, PartOf(rect, FractionOf(part, visible)), PartOf(data.uv, onSprite), color);
}

void DrawList::DrawSliced(const Sprite& sprite, Rect rect, Color color, float borderScale) {
  const Border border = sprite.GetBorder();
  if (border == Border{}) return DrawSprite(sprite, rect, color);

  const Vec2 low(border.left, border.bottom), high(border.right, border.top);
  // The scale at which the two borders would just fill the rectangle, each axis on its own.
  // Borders of 20 and 20 in a width of 30 give 0.75, so at a `borderScale` of 1 both shrink to 15
  // and meet.
  const Vec2 room = rect.size / glm::max(low + high, 1e-3f);
  const Vec2 scale = glm::min(room, borderScale);
  const std::array<Vec2, 4> to{rect.min, rect.min + low * scale, rect.Max() - high * scale, rect.Max()};
  const std::array<Vec2, 4> from{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
  const auto cell = [](const std::array<Vec2, 4>& cuts, int x, int y) {
    const Vec2 min(cuts[x].x, cuts[y].y);
    // Borders that meet still leave a line of pixels to stretch.
    return Rect{min, glm::max(Vec2(cuts[x + 1].x, cuts[y + 1].y) - min, 1e-5f)};
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) DrawPart(sprite, cell(to, x, y), cell(from, x, y), color);
  }
}

void DrawList::DrawTiled(const Sprite& sprite, Rect rect, Color color, Vec2 offset, Vec2 tileSize) {
  if (tileSize == Vec2(0)) tileSize = sprite.Size();
  if (!sprite || IsEmpty({{}, tileSize})) return DrawSprite(sprite, rect, color);

  // The first tile begins up to one tile before the rectangle. Offset 0.25 gives fract(-0.25) =
  // 0.75 of a tile, which moves the pattern forward by a quarter.
  const Vec2 origin = rect.min - glm::fract(-offset) * tileSize;
  const glm::ivec2 count = glm::ceil((rect.Max() - origin) / tileSize);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Rect tile{origin + Vec2(x, y) * tileSize, tileSize};
      const Rect shown = Intersection(tile, rect);
      DrawPart(sprite, shown, FractionOf(tile, shown), color);
    }
  }
}

void DrawList::DrawFilled(const Sprite& sprite, Rect rect, EFill fill, float amount, Color color) {
  amount = Clamp01(amount);
  if (fill == EFill::clockwise) return DrawSweep(sprite, rect, amount, color);

  const int axis = fill == EFill::fromLeft || fill == EFill::fromRight ? 0 : 1;
  Rect part = WHOLE;
  part.size[axis] = amount;
  // An amount of 0.3 from the right keeps 0.7 to 1. Cutting rectangle and texture alike reveals
  // the picture rather than squeezing it.
  if (fill == EFill::fromRight || fill == EFill::fromTop) part.min[axis] = 1 - amount;
  DrawPart(sprite, PartOf(rect, part), part, color);
}

void DrawList::DrawSweep(const Sprite& sprite, Rect rect, float amount, Color color) {
  const Rect visible = PartOf(rect, sprite.Get().trim);
  const auto vertex = [&](Vec2 uv) { return Vertex{{PointIn(visible, uv), 0}, uv, color}; };
  const auto rim = [&](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Sine for x and cosine for y start at the top and turn clockwise. Dividing by the longer side
    // pushes the point out to the square's edge: an eighth of a turn gives the corner (1, 1).
    return vertex(0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  constexpr float OCTANT = 0.125f;
  // The corners lie at odd eighths, so no triangle cuts one off. An amount of 0.3 takes three, the
  // last from 0.25 to 0.3.
  for (int octant = 0; static_cast<float>(octant) * OCTANT < amount; ++octant) {
    const float from = static_cast<float>(octant) * OCTANT;
    DrawTriangles(sprite, std::array{vertex(Vec2(0.5f)), rim(from), rim(std::min(from + OCTANT, amount))});
  }
}

void DrawList::DrawTriangles(const Sprite& sprite, std::span<const Vertex> corners) {
  if (corners.empty() || state.color.a <= 0 || IsEmpty(state.clip)) return;
  const Sprite::Data& data = sprite.Get();
  const int first = static_cast<int>(vertices.size());
  for (const Vertex& corner : corners) {
    vertices.push_back(
        {ToCanvas(corner.position), PointIn(data.uv, {corner.uv.x, 1 - corner.uv.y}), Pack(corner.color)});
  }
  Place(data.texture, first);
}

void DrawList::DrawTexture(const std::shared_ptr<const Texture>& texture, Rect rect, Rect uv, Color color) {
  const Rgba packed = Pack(color);
  // Only a colour of four zeros adds nothing: an additive one has alpha 0 and still shows.
  if (packed == Rgba(0)) return;
  const std::array<Vec2, 4> corners = CornersOf(*this, rect);
  if (IsEmpty(Intersection(BoundsOf(corners), state.clip))) return;

  const int first = static_cast<int>(vertices.size());
  for (const int i : QUAD_TRIANGLES) {
    vertices.push_back({corners[i], PointIn(uv, {QUAD_CORNERS[i].x, 1 - QUAD_CORNERS[i].y}), packed});
  }
  Batch& batch = Place(texture, first);
  batch.coversCanvas |=
      packed.a == 255 && Covers(corners, canvas) && glm::distance(state.clip.size, canvas.size) < COVER_SLACK;
}

void DrawList::HideEarlier() {
  const int first = static_cast<int>(vertices.size());
  batches.push_back({.clip = state.clip, .first = first, .coversCanvas = true});
  extents.emplace_back();
  // Nothing may pass it, or it would be hidden.
  AddRun(batches.size() - 1, Grown(canvas, SEPARATION), first, 0);
}

// Spares the drawing of earlier triangles that lie wholly under an opaque picture; one that sticks
// out is kept whole.
void DrawList::HideEarlier(Rect rect) {
  const std::array<Vec2, 4> corners = CornersOf(*this, rect);
  const bool isUpright = corners[0].y == corners[1].y && corners[0].x == corners[3].x;
  if (!isUpright || state.color.a < 1 || state.blend != EBlend::normal) return;
  // A pixel in from each edge, so that rounding never leaves out what the picture's edge lets show; and
  // nothing is drawn beyond the canvas, where it reaches that.
  const Rect shown = Intersection(BoundsOf(corners), state.clip);
  if (IsEmpty(shown)) return;
  const float inset = 1 / pixelsPerUnit;
  Vec2 min = shown.min + inset, max = shown.Max() - inset;
  for (int axis = 0; axis < 2; ++axis) {
    if (shown.min[axis] <= canvas.min[axis] + COVER_SLACK) min[axis] = -std::numeric_limits<float>::max();
    if (shown.Max()[axis] >= canvas.Max()[axis] - COVER_SLACK) max[axis] = std::numeric_limits<float>::max();
  }
  if (!glm::all(glm::lessThan(min, max))) return;
  const auto isInside = [&](Vec2 point) {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
  };
  for (const Run& run : runs) {
    const Vec2 runMax = run.bounds.Max();
    if (!glm::all(glm::lessThan(run.bounds.min, max)) || !glm::all(glm::lessThan(min, runMax))) continue;
    for (int first = run.first; first + 3 <= run.first + run.count; first += 3) {
      PackedVertex* corner = &vertices[first];
      if (isInside(corner[0].position) && isInside(corner[1].position) && isInside(corner[2].position)) {
        // Shrinking a triangle to a point hides it while `first` and `count` of runs and batches
        // stay right; erasing it would shift those that follow.
        corner[1].position = corner[2].position = corner[0].position;
      }
    }
  }
}

// Colours are multiplied by alpha. Half-transparent white packs to 128 four times; drawn
// additively its alpha is 0, which in premultiplied blending hides nothing beneath. So both kinds
// can share a batch, and BatchFor does not compare blends.
Rgba DrawList::Pack(Color color) const {
  color = color * state.color;
  const float alpha = Clamp01(color.a);
  const auto byte = [alpha](float value) {
    return static_cast<uint8_t>(std::lrint(Clamp01(value) * alpha * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), state.blend == EBlend::additive ? 0 : byte(1)};
}

DrawList::Batch& DrawList::Place(const std::shared_ptr<const Texture>& texture, int first) {
  const std::span added(vertices.begin() + first, vertices.end());
  Vec2 min = added.front().position, max = min;
  bool blends = false;
  for (const PackedVertex& vertex : added) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
    blends |= vertex.color.a < 255;
  }
  const Rect bounds{min, max - min};

  const size_t index = BatchFor(texture, bounds, blends);
  if (index == batches.size()) {
    batches.push_back({texture, state.clip, first});
    extents.emplace_back();
  }
  // A shape that joined any batch but the last has its vertices out of place, and only Order or
  // Clear sets this back to true.
  isOrdered &= index + 1 >= batches.size();
  Batch& batch = batches[index];
  batch.count += static_cast<int>(added.size());
  batch.blends |= blends;
  AddRun(index, bounds, first, static_cast<int>(added.size()));
  return batch;
}

size_t DrawList::BatchFor(const std::shared_ptr<const Texture>& texture, Rect bounds, bool blends) const {
  // The latest that it may join, and then whether anything since lies in the way: most shapes join the last
  // batch or none.
  const size_t oldest = batches.size() - std::min(batches.size(), LOOKBACK);
  // The batch count stands for no fit, and makes Place start a new batch.
  size_t found = batches.size();
  for (size_t index = batches.size(); index > oldest && found == batches.size();) {
    const Batch& batch = batches[--index];
    // Joining an earlier batch must not make it blend, which costs the driver its shortcut for opaque ones.
    const bool mayJoin = index + 1 == batches.size() || batch.blends || !blends;
    if (batch.texture == texture && batch.clip == state.clip && mayJoin) found = index;
  }
  const Rect near = Grown(bounds, SEPARATION);
  // With batches A, B and C and a fit at A, both B and C must be clear of the shape, or it would
  // slip beneath them. No older fit is tried, as whatever blocks this one would block that too.
  for (size_t since = found + 1; since < batches.size(); ++since) {
    if (IsNear(extents[since], near)) return batches.size();
  }
  return found;
}

bool DrawList::IsNear(const Extent& extent, Rect bounds) const {
  if (!extent.bounds.Overlaps(bounds)) return false;
  // The bounds of a whole batch can span wide gaps, so a hit there is checked run by run.
  for (int run = extent.firstRun; run >= 0; run = runs[run].next) {
    if (runs[run].bounds.Overlaps(bounds)) return true;
  }
  return false;
}

void DrawList::AddRun(size_t batch, Rect bounds, int first, int count) {
  Extent& extent = extents[batch];
  extent.bounds = extent.firstRun < 0 ? bounds : Union(extent.bounds, bounds);
  const int last = static_cast<int>(runs.size()) - 1;
  // Only the newest run can grow, as its vertices may end where the new ones begin. Order can move
  // it, hence the check of `first` below.
  if (extent.lastRun == last && last >= 0) {
    Run& run = runs.back();
    const Rect joined = Union(run.bounds, bounds);
    // Two unit squares side by side join, 2 against 2 * (1 + 1) = 4; three units apart they do
    // not, 5 against 4.
    if (run.first + run.count == first && Area(joined) <= RUN_SPREAD * (Area(run.bounds) + Area(bounds))) {
      run.bounds = joined;
      run.count += count;
      return;
    }
  }
  runs.push_back({bounds, first, count});
  (extent.lastRun < 0 ? extent.firstRun : runs[extent.lastRun].next) = last + 1;
  extent.lastRun = last + 1;
}

void DrawList::Order() const {
  if (isOrdered) return;
  sorted.clear();
  for (size_t index = 0; index < batches.size(); ++index) {
    batches[index].first = static_cast<int>(sorted.size());
    for (int next = extents[index].firstRun; next >= 0; next = runs[next].next) {
      Run& run = runs[next];
      const auto from = vertices.begin() + run.first;
      // Runs move along with their vertices, so that HideEarlier and AddRun still find them;
      // `from` has to be read before this.
      run.first = static_cast<int>(sorted.size());
      sorted.insert(sorted.end(), from, from + run.count);
    }
  }
  vertices.swap(sorted);
  isOrdered = true;
}

}  // namespace Chainkeep
