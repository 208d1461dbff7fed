#pragma once

#include <array>
#include <vector>

#include "data/kinds/fighter_kind.h"
#include "data/parameters/constants.h"
#include "platform/storage/record.h"

namespace Chainkeep {

/// The kinds that the player carries into a run; `none` is an empty slot.
struct FirstDeck {
  /// Ten kinds in shuffled order, one for each card number: these, filled up with primeCat.
  std::vector<EFighterKind> MakeFirstDeck() const;

  std::array<EFighterKind, NUM_CARRY_ON_CARDS> cards{};
};
CHAINKEEP_RECORD(FirstDeck, cards)

}  // namespace Chainkeep
