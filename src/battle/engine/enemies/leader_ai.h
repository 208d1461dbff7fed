#pragma once

#include "platform/core/lifetime.h"

namespace Chainkeep {

class BattleLeader;
struct Deck;

/// What summons for a side that nobody plays by hand. One serves one battle.
class ILeaderAI : public Lifetime {
 public:
  virtual void Init(const Deck& deck, float speed, int maxCombo, BattleLeader& leader) = 0;
  /// In each step, ahead of the side's queue.
  virtual void Update(float /*deltaTime*/, bool /*speedUp*/) {}
  /// It will summon no more, so that beating its fighters wins the battle.
  virtual bool IsCompletedSpawn() const { return false; }
};

}  // namespace Chainkeep
