#pragma once

#include "battle/engine/field_geometry.h"
#include "platform/field/renderers.h"

/// How the rules' field lies on the painted one. The camera looks down at 30 degrees, so that a length along
/// the lanes shows at half of one across them. A picture point is in canvas units from the painting's top
/// left corner, y down, as in its SVG.
namespace Chainkeep::FieldPicture {

inline constexpr Vec2 SIZE{720, 900};
/// Where the middle of the centre lane is painted.
inline constexpr Vec2 LANES_CENTER{360, 460};
inline constexpr float LANE_WIDTH = 146;
/// The canvas y of the painting's top edge, at every window shape: the top of the screen at 9:16.
inline constexpr float CANVAS_TOP = 640;

inline constexpr float CAMERA_PITCH = 30;
/// Canvas units for one world unit across the lanes, along them, and upwards.
inline constexpr float UNITS_ACROSS = 360, UNITS_ALONG = 180, UNITS_UP = 311.77f;
/// The world scale at which a SpriteRenderer shows its sprite at the size it was drawn.
inline constexpr float ART_SCALE = ART_UNITS_PER_WORLD_UNIT / UNITS_ACROSS;

/// The point of the ground that is painted at a picture point.
constexpr Vec3 Ground(Vec2 picturePoint) {
  return {(picturePoint.x - LANES_CENTER.x) / UNITS_ACROSS, BATTLE_FIELD_Y,
          Field::CENTER_Z + (LANES_CENTER.y - picturePoint.y) / UNITS_ALONG};
}

/// Where a picture point shows on a screen at rest, for laying things out over the field.
constexpr Vec2 OnCanvas(Vec2 picturePoint) {
  return {picturePoint.x - SIZE.x / 2, CANVAS_TOP - picturePoint.y};
}

/// The field's sorting orders. Fighters, flags and cats share 0, and sort by their distance.
enum EOrder {
  ground = -50,
  territory = -40,
  enemyFortress = -30,
  shadows = -20,
  underFoot = -10,
  playerFortress = 10,
  effects = 30
};

}  // namespace Chainkeep::FieldPicture
