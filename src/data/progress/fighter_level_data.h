#pragma once

#include <optional>

#include "data/kinds/fighter_kind.h"
#include "data/parameters/constants.h"
#include "platform/storage/record.h"

namespace Chainkeep {

/// The player's progress with one fighter kind. The save record holds one for each kind, indexed by its
/// value.
struct FighterLevelData {
  bool IsAcquired() const { return level >= 0; }
  bool IsMaxLevel() const { return level == MAX_UNIT_LEVEL - 1; }
  bool IsCannon() const;
  bool IsPending() const;
  bool IsNoGacha() const;
  bool IsUnlockByPurchasing() const;

  /// A negative amount pays. The first cards of a kind also bring it to its rarity's first level.
  void AddCards(int amount);
  /// The cards that the next level takes; nothing at the top level.
  std::optional<int> NeedCards() const;
  bool CanUpgrade() const;
  void SetFirstLevelForDebug();

  EFighterKind kind = EFighterKind::none;
  int level = -1;  ///< -1 until the kind is owned.
  bool isNew = true;
  int numCards = 0;
};
CHAINKEEP_RECORD(FighterLevelData, kind, level, isNew, numCards)

/// A fighter's stats at one level.
struct LevelUpFighterParam {
  int level = 0;
  int hp = 0;
  int offence = 0;
  int speed = 0;
};

}  // namespace Chainkeep
