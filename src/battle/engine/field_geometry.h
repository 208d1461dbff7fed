#pragma once

#include "data/kinds/team.h"
#include "data/parameters/constants.h"
#include "platform/core/math.h"

/// Where things stand on the battlefield, in world units. x runs across the lanes, and z along them from the
/// player's fortress to the enemy's. Everything stands at the height BATTLE_FIELD_Y.
namespace Chainkeep::Field {

inline constexpr int MAX_LANES = 3;
inline constexpr int CENTER_LANE = 1;
/// The lane of cannons and ballistas.
inline constexpr int NO_LANE = -1;
inline constexpr float LANE_SPACING = 0.5f;

/// The field is symmetric about this line, on which a gimmick of the middle depth step stands.
inline constexpr float CENTER_Z = -0.1f;
inline constexpr int NUM_GIMMICK_DEPTHS = 7;
inline constexpr float LANE_LENGTH = 3;
/// The lanes' two ends. Territories are measured from them and knock-backs stop at them.
inline constexpr float PLAYER_EDGE_Z = CENTER_Z - LANE_LENGTH / 2;
inline constexpr float ENEMY_EDGE_Z = CENTER_Z + LANE_LENGTH / 2;
/// A fortress spans all lanes, and can be hit from this much farther than its z.
inline constexpr float FORTRESS_RADIUS = 0.35f;
inline constexpr int NUM_CANNON_SLOTS = 2;

/// The direction along z in which a team marches.
constexpr float Forward(ETeam team) { return team == ETeam::player ? 1.0f : -1.0f; }
constexpr float LaneX(int lane) { return static_cast<float>(lane - CENTER_LANE) * LANE_SPACING; }
constexpr float EdgeZ(ETeam team) { return team == ETeam::player ? PLAYER_EDGE_Z : ENEMY_EDGE_Z; }

/// The point that lies `depth` ahead of a side's edge.
inline Vec3 AheadOfEdge(ETeam team, float x, float depth) {
  return {x, BATTLE_FIELD_Y, EdgeZ(team) + Forward(team) * depth};
}

inline Vec3 EdgePos(ETeam team, int lane) { return AheadOfEdge(team, LaneX(lane), 0); }
inline Vec3 SummonPos(ETeam team, int lane) { return AheadOfEdge(team, LaneX(lane), 0.325f); }
/// Near enough for its besiegers to stop in front of the summon points, where defenders can see them.
inline Vec3 FortressPos(ETeam team) { return AheadOfEdge(team, 0, -0.15f); }
/// Beside the outer lanes, whose fighters meet it before the fortress.
inline Vec3 CannonPos(ETeam team, int slot) { return AheadOfEdge(team, slot == 0 ? -0.8f : 0.8f, 0.2f); }
/// On the fortress's wings.
inline Vec3 BallistaPos(ETeam team, int slot) {
  return AheadOfEdge(team, slot == 0 ? -0.42f : 0.42f, -0.15f);
}

inline Vec3 GimmickPos(int lane, int zPosIndex) {
  return {LaneX(lane), BATTLE_FIELD_Y, static_cast<float>(zPosIndex) * 0.3f - 1.0f};
}

inline float GroundDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace Chainkeep::Field
