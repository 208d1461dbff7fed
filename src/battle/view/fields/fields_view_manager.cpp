#include "battle/view/fields/fields_view_manager.h"

#include "battle/view/fields/field_picture.h"
#include "platform/core/timers.h"

namespace Chainkeep {
namespace {

/// The feet of the props around the painting, from the farthest. A tall or wide window shows them.
constexpr Vec2 OUTSKIRTS[]{{30, 150},   {190, 128},  {350, 160},  {520, 132},  {680, 154},  {104, 44},
                           {616, 48},   {-84, -90},  {800, -110}, {-70, -270}, {794, -290}, {-88, -450},
                           {806, -470}, {-72, -630}, {792, -650}, {-86, -820}, {804, -830}};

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
    if (list.IsVisible(rect)) list.DrawTiled(ground, rect, WHITE, -rect.min / ground.Size());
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
