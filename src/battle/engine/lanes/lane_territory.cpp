/*
 * Tracks how deep each side's ground reaches on each lane. Fighters' pushes change the shallow
 * depths of both sides on one lane; UpdateDeepDominants then reduces these to one deep value a
 * side and emits both gains.
 */
#include "battle/engine/lanes/lane_territory.h"

#include <span>

#include "data/parameters/parameters.h"

namespace Chainkeep {
namespace {

/// How far ahead of itself a fighter claims the ground.
constexpr float REACH = 0.25f;
// The span of possible gain: a depth of LANE_LENGTH - 0.5, less the 0.5 held at the start, gives a
// share of 1.
constexpr float DOMINANT_MAX = Field::LANE_LENGTH - 2 * ChantPlace::DOMAIN_DEFAULT_SIZE;

float Depth(Vec3 pos, ETeam team) { return (pos.z - Field::EdgeZ(team)) * Field::Forward(team); }

}  // namespace

bool LaneTerritory::IsOnDominant(Vec3 pos, int line, ETeam team) const {
  return Depth(pos, team) < Place(team, line).shallowDomainSize;
}

void LaneTerritory::UpdateShallowDominants(Vec3 pos, int line, ETeam team) {
  const bool isPlayer = team == ETeam::player;
  float& own = places[!isPlayer].at(line).shallowDomainSize;
  float& other = places[isPlayer].at(line).shallowDomainSize;
  // At depth 3 a fighter claims 3.25; standing further back later doesn't lower that.
  own = std::max(own, Depth(pos, team) + REACH);
  other = std::min(other, Depth(pos, isPlayer ? ETeam::enemy : ETeam::player) - REACH);
}

void LaneTerritory::UpdateDeepDominants() {
  dominantChanged.Emit({UpdateDeep(places[0]), UpdateDeep(places[1])});
}

float LaneTerritory::UpdateDeep(Places& side) {
  // Lanes out of play get no pushes and would hold the minimum at its starting 0.5.
  const auto inPlay = std::span(side).first(Parameters::Instance().numBattleLine);
  const float deep = std::ranges::min(inPlay, {}, &ChantPlace::shallowDomainSize).shallowDomainSize;
  for (ChantPlace& place : side) place.deepDomainSize = deep;
  return (deep - ChantPlace::DOMAIN_DEFAULT_SIZE) / DOMINANT_MAX;
}

}  // namespace Chainkeep
