#pragma once

namespace Chainkeep {

class BattleLeader;
class Lifetime;

/// Puts a side's relics into force at the start of a battle. A few act at once; most act on each card that
/// the side plays, for as long as `scope` lasts. Copies of one kind act once, at their level.
void ApplyRelics(BattleLeader& leader, Lifetime& scope);

}  // namespace Chainkeep
