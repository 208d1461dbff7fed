/*
 * Combines a fighter's saved progress with the definition of its kind. Rarity, looked up through
 * the kind, selects both the first level and the cards needed.
 */
#include "data/progress/fighter_level_data.h"

#include "data/fighters/fighter_database.h"

namespace Chainkeep {
namespace {

const FighterDataSource& Definition(EFighterKind kind) { return FighterDatabase::Instance().Get(kind); }

int FirstLevel(EFighterKind kind) {
  return FighterDatabase::Instance().firstLevels.at(Definition(kind).rarity);
}

}  // namespace

bool FighterLevelData::IsCannon() const { return Definition(kind).isCannon; }

bool FighterLevelData::IsPending() const { return Definition(kind).isPending; }

bool FighterLevelData::IsNoGacha() const { return Definition(kind).isNoGacha; }

// A negative unlockDungeon marks a kind that is bought instead of unlocked in a dungeon.
bool FighterLevelData::IsUnlockByPurchasing() const { return Definition(kind).unlockDungeon < 0; }

void FighterLevelData::AddCards(int amount) {
  numCards += amount;
  // Later cards leave the level alone, since IsAcquired then holds.
  if (!IsAcquired()) level = FirstLevel(kind);
}

std::optional<int> FighterLevelData::NeedCards() const {
  if (IsMaxLevel()) return std::nullopt;
  // The table is indexed by the level to be reached, so level 2 reads entry 3.
  return FighterDatabase::Instance().needAmountsForLevel.at(Definition(kind).rarity).cards.at(level + 1);
}

// IsMaxLevel is tested first because NeedCards is empty at the top level and must not be
// dereferenced.
bool FighterLevelData::CanUpgrade() const { return !IsMaxLevel() && numCards >= *NeedCards(); }

void FighterLevelData::SetFirstLevelForDebug() {
  numCards = 1;
  level = FirstLevel(kind);
}

}  // namespace Chainkeep
