/*
 * Draws relics by weight without repeats, working on a copy of the candidates that shrinks with
 * each draw.
 */
#include "dungeon/start/first_relic_draw.h"

#include "data/relics/relic_database.h"

namespace Chainkeep {

std::vector<ERelicKind> DrawFirstRelics(const FirstRewardCandidate& candidates, size_t count,
                                        Random& random) {
  FirstRewardCandidate left = candidates;
  // Relics that cannot be drawn go first, so an empty list means that nothing is left to draw.
  std::erase_if(left.relics, [](const RelicRate& rate) {
    return rate.weight <= 0 || RelicDatabase::Instance().Get(rate.kind).isPending;
  });
  std::vector<ERelicKind> drawn;
  while (drawn.size() < count && !left.relics.empty()) {
    drawn.push_back(left.GetRandomRelic(random));
    std::erase_if(left.relics, [&](const RelicRate& rate) { return rate.kind == drawn.back(); });
  }
  return drawn;
}

}  // namespace Chainkeep
