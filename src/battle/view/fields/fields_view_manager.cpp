#include "battle/view/fields/fields_view_manager.h"

#include "battle/view/fields/field_picture.h"
#include "platform/core/timers.h"

namespace Chainkeep {
namespace {

/// The feet of the props around the painting, from the farthest. A tall or wide window shows them.
constexpr Vec2 OUTSKIRTS[]{{30, 150},   {190, 128},  {350, 160},  {520, 132},  {680, 154},  {104, 44},
                           {616, 48},   {-84, -90},  {800, -110}, {-70, -270}, {794, -290}, {-88, -450},
                           {806, -470}, {-72, -630}, {792, -650}, {-86, -820}, {804, -830}};

/// Whether the cell of the ground's grid at `cell`, counted in tiles from the painting's top left corner,
/// takes the zone's second tile: a fixed scatter, so that neither tile lines up in rows.
bool TakesSecondTile(glm::ivec2 cell) {
  auto mix = static_cast<uint32_t>(cell.x) * 374761393u + static_cast<uint32_t>(cell.y) * 668265263u;
  mix = (mix ^ (mix >> 13)) * 1274126177u;
  return (((mix ^ (mix >> 16)) >> 18) & 1) != 0;
}

}  // namespace

void FieldModel::Set(int zone, EFieldModel model) {
  constexpr std::array NAMES{"normal", "elite", "boss"};
  painting = Sprite::Find(fmt::format("fields/zone{}/{}", zone, NAMES.at(static_cast<size_t>(model))));
  ground[0] = Sprite::Find(fmt::format("fields/zone{}/ground", zone));
  ground[1] = Sprite::Find(fmt::format("fields/zone{}/ground1", zone));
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
  // The two tiles share their edges, so any two meet. The cells under the painting keep the first, which the
  // painting is drawn on: where it ends inside a cell, the ground beyond goes on as the painting's.
  const Vec2 tile = ground[0].Size();
  const Rect canvas{{0, -SIZE.y}, SIZE};
  for (const Rect& rect : SURROUNDINGS) {
    if (!list.IsVisible(rect)) continue;
    const glm::ivec2 first = glm::floor(rect.min / tile), last = glm::ceil(rect.Max() / tile);
    for (glm::ivec2 cell = first; cell.y < last.y; ++cell.y) {
      for (cell.x = first.x; cell.x < last.x; ++cell.x) {
        const Rect whole{Vec2(cell) * tile, tile};
        const Vec2 min = glm::max(whole.min, rect.min);
        const Rect shown{min, glm::min(whole.Max(), rect.Max()) - min};
        if (!whole.Overlaps(rect) || !list.IsVisible(shown)) continue;
        const bool second = !whole.Overlaps(canvas) && TakesSecondTile(cell);
        list.DrawTiled(ground[second ? 1 : 0], shown, WHITE, -shown.min / tile);
      }
    }
  }
  list.DrawSprite(painting, canvas);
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
