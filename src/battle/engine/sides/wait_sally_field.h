#pragma once

#include <deque>

#include "data/fighters/fighter_data.h"
#include "platform/core/lifetime.h"
#include "platform/core/math.h"

namespace Chainkeep {

class BattleFighter;
class BattleLeader;

/// One side's queue of summons. A fighter is born at once, so that relics and skills can act on it (and
/// opponents can hit it), but stays hidden until its turn: one every Parameters::sallyWaitTime.
class WaitSallyField {
 public:
  explicit WaitSallyField(BattleLeader& leader) : leader(leader) {}

  /// The height of `pos` is ignored.
  BattleFighter& Summon(CardPtr card, int combo, Vec3 pos, int line);
  void Add(BattleFighter& fighter);
  /// Lets out one fighter at most.
  void Update(float deltaTime);
  /// Those who were waiting never appear.
  void Clear() { fighterQueue.clear(); }
  bool IsEmpty() const { return fighterQueue.empty(); }

 private:
  BattleLeader& leader;
  std::deque<Handle<BattleFighter>> fighterQueue;
  float sallyWait = 0;
};

}  // namespace Chainkeep
