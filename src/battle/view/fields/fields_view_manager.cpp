#include "battle/view/fields/fields_view_manager.h"

#include "battle/view/fields/field_picture.h"
#include "platform/core/timers.h"

namespace Chainkeep {
namespace {

/// The feet of the props around the painting, from the farthest. A tall or wide window shows them.
constexpr Vec2 OUTSKIRTS[]{{30, 150},   {190, 128},  {350, 160},  {520, 132},  {680, 154},  {104, 44},
                           {616, 48},   {-84, -90},  {800, -110}, {-70, -270}, {794, -290}, {-88, -450},
                           {806, -470}, {-72, -630}, {792, -650}, {-86, -820}, {804, -830}};

/// Whether the ground's tile at that place on its grid is drawn mirrored across. A fixed scatter, so that the
/// ground does not change from frame to frame.
bool IsMirrored(glm::ivec2 cell) {
  const auto hash =
      (static_cast<uint32_t>(cell.x) * 0x9e3779b1u) ^ (static_cast<uint32_t>(cell.y) * 0x85ebca77u);
  return ((hash ^ (hash >> 15)) * 0x2c1b3c6du) >> 31 != 0;
}

/// Covers the rectangle with the tile on a grid fixed to the painting, mirroring some tiles across so that
/// the tile's repeats do not line up in rows and columns on a wide or tall window. A mirrored tile still
/// meets its neighbours edge to edge, so the ground stays seamless at no cost in pixels or pictures. No tile
/// is turned upside down, which would light its stones from below and hang its grass.
void DrawGround(DrawList& list, const Sprite& tile, Rect rect) {
  const Vec2 size = tile.Size();
  const glm::ivec2 first(glm::floor(rect.min / size)), end(glm::ceil(rect.Max() / size));
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Rect cell{Vec2(x, y) * size, size};
      const Vec2 low = glm::max(cell.min, rect.min), high = glm::min(cell.Max(), rect.Max());
      Rect shown{low, high - low}, part{(low - cell.min) / size, (high - low) / size};
      if (shown.size.x <= 0 || shown.size.y <= 0 || !list.IsVisible(shown)) continue;
      if (IsMirrored({x, y})) {
        part.min.x = 1 - part.Max().x;
        shown = {{high.x, low.y}, {low.x - high.x, shown.size.y}};
      }
      list.DrawPart(tile, shown, part);
    }
  }
}

}  // namespace

void FieldModel::Set(int zone, EFieldModel model) {
  constexpr std::array NAMES{"normal", "elite", "boss"};
  painting = Sprite::Find(fmt::format("fields/zone{}/{}", zone, NAMES.at(static_cast<size_t>(model))));
  ground = Sprite::Find(fmt::format("fields/zone{}/ground", zone));
  for (size_t i = 0; i < props.size(); ++i)
    props[i] = Sprite::Find(fmt::format("fields/zone{}/map_tall{}", zone, i));
}

void FieldModel::Draw(DrawList& list) const {
  // Enough for the tallest and the widest window, with a shaking camera.
  constexpr float SIDE = 160, ABOVE = 240, BELOW = 620;
  constexpr Vec2 SIZE = FieldPicture::SIZE;
  constexpr std::array<Rect, 4> SURROUNDINGS{{{{-SIDE, 0}, {SIZE.x + 2 * SIDE, ABOVE}},
                                              {{-SIDE, -SIZE.y}, {SIDE, SIZE.y}},
                                              {{SIZE.x, -SIZE.y}, {SIDE, SIZE.y}},
                                              {{-SIDE, -SIZE.y - BELOW}, {SIZE.x + 2 * SIDE, BELOW}}}};
  const auto saved = list.Save();
  list.FaceViewer();
  for (const Rect& rect : SURROUNDINGS) {
    if (list.IsVisible(rect)) DrawGround(list, ground, rect);
  }
  list.DrawSprite(painting, {{0, -SIZE.y}, SIZE});
  for (size_t i = 0; const Vec2 foot : OUTSKIRTS) {
    const Sprite& prop = props[i++ % props.size()];
    const Rect rect{foot - prop.Size() * prop.Pivot(), prop.Size()};
    if (list.IsVisible(rect)) list.DrawSprite(prop, rect);
  }
}

void FieldsViewManager::LoadZoneModels(int zone) {
  // There is nothing to wait for or to unload: pictures load when they are drawn, and go when they are
  // unused.
  currentZone = zone;
  SetModel(currentField);
  NextFrame().Subscribe(*this, [this] { onCompleteLoad.Emit(); });
}

void FieldsViewManager::SetModel(EFieldModel model) {
  currentField = model;
  field.Set(currentZone, model);
}

}  // namespace Chainkeep
