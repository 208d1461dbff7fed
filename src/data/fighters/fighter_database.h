#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/fighters/fighter_data.h"
#include "data/progress/fighter_level_data.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// Entry n is what raising a kind from level n - 1 to level n takes.
struct NeedAmountsForLevel {
  std::array<int, MAX_UNIT_LEVEL> cards{};
  std::array<int, MAX_UNIT_LEVEL> golds{};
};
CHAINKEEP_RECORD(NeedAmountsForLevel, cards, golds)

/// The store's daily deals of one rarity.
struct StoreInfoByRarity {
  int price = 0;  ///< Gold for one card.
  int minNum = 0;
  int maxNum = 0;
  int appearRate = 0;  ///< Tickets in the bag from which the deals' rarities are drawn.
  float gemAppearRate = 0;
  int gemPrice = 0;
};
CHAINKEEP_RECORD(StoreInfoByRarity, price, minNum, maxNum, appearRate, gemAppearRate, gemPrice)

/// Every fighter definition with the tables that go with them, and the place where cards are made.
struct FighterDatabase : Tova::SingletonDataAsset<FighterDatabase> {
  static constexpr std::string_view TABLE_NAME = "fighters";
  static FighterDatabase Load();

  /// Null if there is none.
  const FighterDataSource* Find(EFighterKind kind) const;
  const FighterDataSource* FindByName(std::string_view displayName) const;
  /// Throws if there is none. Every kind but `none` and `max` has a definition.
  const FighterDataSource& Get(EFighterKind kind) const;

  // Without a generator, a fresh one picks the number. Without a level, the card has the player's level of
  // the kind, which must be owned, and the player's reinforcements.
  CardPtr Create(EFighterKind kind) const;
  CardPtr Create(EFighterKind kind, Random& random) const;
  CardPtr Create(EFighterKind kind, int level, const SkillReinforcements& reinforcements = {}) const;
  CardPtr Create(EFighterKind kind, int level, const SkillReinforcements& reinforcements,
                 Random& random) const;
  CardPtr Create(EFighterKind kind, std::string_view numberText, int level,
                 const SkillReinforcements& reinforcements = {}) const;
  CardPtr Create(EFighterKind kind, std::string_view numberText, int level,
                 const SkillReinforcements& reinforcements, Random& random) const;

  /// The kinds of that rarity that boxes can give. With `compromise`, those of the nearest lower rarity if
  /// there are none.
  std::vector<EFighterKind> FindRarityFighters(std::span<const EFighterKind> kinds, int rarity,
                                               bool compromise) const;
  std::vector<EFighterKind> FindAcquiredRarityFightersWithoutCannon(std::span<const EFighterKind> candidates,
                                                                    std::span<const FighterLevelData> levels,
                                                                    int rarity, bool compromise) const;

  /// Whether the player has come as far as the kind's dungeon.
  bool IsUnlocked(EFighterKind kind) const;
  /// `max` if no kind qualifies.
  EFighterKind GetRandomUnlockedGachaFighter(int rarity) const;

  std::vector<FighterDataSource> fighters;
  std::array<NeedAmountsForLevel, MAX_RARITY> needAmountsForLevel;
  std::array<StoreInfoByRarity, MAX_RARITY> storeInfoByRarities;
  std::array<float, MAX_UNIT_LEVEL> levelUpParamRates{};  ///< The factor on hit points and offence.
  std::array<int, MAX_RARITY> firstLevels{};              ///< The level of a newly owned kind.

  // Sprite names by rarity, then by EFighterSuit (empty for `none`).
  std::array<std::string, MAX_RARITY> baseCardSprites;
  std::array<std::string, MAX_RARITY> baseCardOuterSprites;
  std::array<std::string, MAX_RARITY> baseStoreCardSprites;
  std::array<std::string, static_cast<size_t>(EFighterSuit::max)> suitSprites;
  std::array<std::string, static_cast<size_t>(EFighterSuit::max)> suitCardBaseSprites;
};
CHAINKEEP_RECORD(FighterDatabase, fighters, needAmountsForLevel, storeInfoByRarities, levelUpParamRates,
                 firstLevels, baseCardSprites, baseCardOuterSprites, baseStoreCardSprites, suitSprites,
                 suitCardBaseSprites)

}  // namespace Chainkeep
