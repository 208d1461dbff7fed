#pragma once

#include <array>

#include "battle/engine/field_geometry.h"
#include "platform/core/stream.h"

namespace Chainkeep {

/// One side's hold on one lane, as depths from the side's edge. Either can be negative.
struct ChantPlace {
  static constexpr float DOMAIN_DEFAULT_SIZE = 0.5f;

  float shallowDomainSize = DOMAIN_DEFAULT_SIZE;  ///< How far its fighters have pushed on this lane.
  float deepDomainSize = DOMAIN_DEFAULT_SIZE;     ///< The least of that over the lanes in play.
};

/// The ground that each side has won. Fighters push their side's territory ahead of them and the other's
/// back, and march at half speed outside it. Ground is never given back by a death.
class LaneTerritory {
 public:
  /// The deep territories' gains: 0 at the start, 1 for a side that holds all but the other's home ground.
  struct Shares {
    float player = 0;
    float enemy = 0;
  };

  void Reset() { places = {}; }
  const ChantPlace& Place(ETeam team, int line) const { return places[team != ETeam::player].at(line); }
  bool IsOnDominant(Vec3 pos, int line, ETeam team) const;

  /// One fighter's push.
  void UpdateShallowDominants(Vec3 pos, int line, ETeam team);
  /// Once a step, after all pushes.
  void UpdateDeepDominants();
  const Stream<Shares>& ObserveDominantChanged() const { return dominantChanged; }

 private:
  using Places = std::array<ChantPlace, Field::MAX_LANES>;

  static float UpdateDeep(Places& side);

  std::array<Places, 2> places;  // The player's, then the enemy's.
  Subject<Shares> dominantChanged;
};

}  // namespace Chainkeep
