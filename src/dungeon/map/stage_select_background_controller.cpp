/*
 * Builds the ground under the map for a plan and a zone. Everything hangs from one Land node, so
 * Set can replace the whole scenery by destroying that node. It adds the bands first, then the
 * rivers, props, lair and signs, so that the later ones lie on top.
 */
#include "dungeon/map/stage_select_background_controller.h"

#include "platform/storage/enum_name.h"
#include "platform/ui/backdrop.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

/// Wider than any canvas, and reaching further beyond the end floors than a drag can.
constexpr float LAND_WIDTH = 1024, LAND_OVERHANG = 1600;
constexpr Color HIGH_BAND_TINT = Color::Hex(0xd9d6e6), BOSS_BAND_TINT = Color::Hex(0xcfb4c6);

// Takes the lower and upper edge in map units and centres the strip between them.
void AddStrip(Node& land, std::string name, const std::string& sprite, float from, float to, Color tint) {
  AddImage(land, std::move(name), sprite)
      .Size(LAND_WIDTH, to - from)
      .At(0, (from + to) / 2)
      .Tint(tint)
      ->tiled = true;
}

void AddBands(Node& land, const MapPlan& plan, int zone) {
  const std::vector<float> tops = plan.BandTops();
  const std::string ground = ZoneSprite(zone, "ground"), river = ZoneSprite(zone, "map_river");
  float bottom = -LAND_OVERHANG;
  for (size_t i = 0; i < tops.size(); ++i) {
    // Stays below 1: three bands get 0, 1/3 and 2/3 of the tint, and the boss's band has a colour
    // of its own.
    const float height = static_cast<float>(i) / static_cast<float>(tops.size());
    // The exchange passes the old bottom as the lower edge and keeps this top as the next one's,
    // so the bands meet without a gap.
    AddStrip(land, "Zone", ground, std::exchange(bottom, tops[i]), tops[i],
             Lerp(WHITE, HIGH_BAND_TINT, height));
  }
  // Without any band, bottom is still -LAND_OVERHANG and this strip covers all the land.
  AddStrip(land, "BossZone", ground, bottom, plan.RoomPosition(0, plan.NumFloors()).y + LAND_OVERHANG,
           BOSS_BAND_TINT);
  const float half = Sprite::Find(river).Size().y / 2;
  // Added after all the ground, so that each river covers the seam it is centred on.
  for (const float y : tops) AddStrip(land, "Separator", river, y - half, y + half, WHITE);
}

/// With the sprite's own pivot on the point.
Node& Stand(Node& land, std::string name, const std::string& sprite, Vec2 point) {
  const auto picture = AddImage(land, std::move(name), sprite);
  return picture.GetNode().SetPivot(picture->GetSprite().Pivot()).SetAnchoredPosition(point);
}

}  // namespace

std::string ZoneSprite(int zone, std::string_view name) {
  return fmt::format("fields/zone{}/{}", zone, name);
}

void StageSelectBackgroundController::Set(const MapPlan& plan, int zone) {
  if (land) land->Destroy();
  land = GetNode().AddChild("Land");
  // The bands, which lie edge to edge over all of it.
  const float top = plan.RoomPosition(0, plan.NumFloors()).y + LAND_OVERHANG;
  // The second pair is a size, so the height up to `top` has the overhang below floor 0 added.
  land->Add<Backdrop>(Rect{{-LAND_WIDTH / 2, -LAND_OVERHANG}, {LAND_WIDTH, top + LAND_OVERHANG}});
  AddBands(*land, plan, zone);
  // The zone serves as the seed, so the same plan in the same zone looks the same each time.
  for (const MapPlan::Prop& prop : plan.ScatterProps(zone)) {
    // The names of the enum's values are part of the sprite names; a renamed kind asks for other
    // pictures.
    Stand(*land, "Prop", ZoneSprite(zone, fmt::format("map_{}{}", EnumName(prop.kind), prop.variant)),
          prop.position);
  }
  const int topFloor = plan.NumFloors() - 1;
  Stand(*land, "Lair", ZoneSprite(zone, "map_lair"), {0, plan.RoomPosition(0, topFloor).y - 20});
  // The first and the last floor get no sign: 16 floors show 1F to 14F.
  for (int floor = 1; floor < topFloor; ++floor) {
    Node& sign = Stand(*land, "Sign", "map/floor_sign", plan.SignPosition(floor));
    AddLabel(sign, "Floor", fmt::format("{}F", floor), Theme::Outlined(24)).Size(70, 36).Top(11).OneLine();
  }
}

}  // namespace Chainkeep
