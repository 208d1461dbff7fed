/*
 * Turns a day's seed into the tower's dungeon, with its relic pool, starting relics and fighters,
 * and picks the day's gimmicks and the league row for a rank. Relics and fighters are drawn from
 * separate generators that start from the same seed, so a change in the draws of one leaves the
 * other as it was.
 */
#include "dungeon/tower/everyones_tower_database.h"

#include <numeric>

#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/relics/relic_database.h"
#include "framework/collections/random_helpers.h"
#include "framework/core/table.h"
#include "platform/storage/enum_name.h"

namespace Chainkeep {

EveryonesTowerDatabase EveryonesTowerDatabase::Load() { return Tova::LoadTable<EveryonesTowerDatabase>(); }

DungeonInfo EveryonesTowerDatabase::CreateDungeonInfo(int seed) const {
  DungeonInfo info = data;
  info.relics = info.eliteRelics = GenerateRandomRelics(seed);
  std::ranges::copy_if(
      info.relics, std::back_inserter(info.firstRewardCandidates.relics),
      [](const RelicRate& rate) { return RelicDatabase::Instance().Get(rate.kind).rarity == 0; });
  info.fighters = GenerateRandomFighters(seed);
  return info;
}

std::vector<RelicRate> EveryonesTowerDatabase::GenerateRandomRelics(int seed) const {
  Random random(seed);
  std::vector<RelicRate> pool;
  for (const RelicConceptGroup& group : relicConceptGroups | std::views::take(SUIT_GROUP)) {
    std::ranges::copy(group.relicRates, std::back_inserter(pool));
  }

  // The two suits that land first in the shuffle are left out. If it yields heart, club, spade,
  // diamond, relics with "heart" or "club" in their name are dropped, while names without a suit
  // pass.
  std::array suits{"club", "spade", "diamond", "heart"};
  Tova::Shuffle(suits, random);
  const auto isOfTheDay = [&](const RelicRate& rate) {
    const std::string name = EnumName(rate.kind);
    return name.find(suits[0]) == std::string::npos && name.find(suits[1]) == std::string::npos;
  };
  std::ranges::copy_if(relicConceptGroups.at(SUIT_GROUP).relicRates, std::back_inserter(pool), isOfTheDay);

  // Indices of the themes: six groups give 6 - 2 - 1 = 3 of them, namely 3, 4 and 5. With fewer
  // than three groups the at above has already thrown, so the subtraction cannot wrap.
  std::vector<size_t> themes(relicConceptGroups.size() - SUIT_GROUP - 1);
  std::iota(themes.begin(), themes.end(), SUIT_GROUP + 1);
  Tova::Shuffle(themes, random);
  for (const size_t theme : themes) {
    std::vector<RelicRate> added = relicConceptGroups[theme].relicRates;
    std::erase_if(added, [&](const RelicRate& rate) {
      return !isOfTheDay(rate) || std::ranges::count(pool, rate.kind, &RelicRate::kind) > 0;
    });
    // Only relics new to the pool count here. The first theme that does not fit ends the loop,
    // even if a later one would: a pool of 30 takes 6 more, but 7 stop it.
    if (pool.size() + added.size() > MAX_RELICS) break;
    std::ranges::copy(added, std::back_inserter(pool));
  }
  return pool;
}

std::vector<EFighterKind> EveryonesTowerDatabase::GenerateRandomFighters(int seed) const {
  const FighterDatabase& table = FighterDatabase::Instance();
  const Parameters& parameters = Parameters::Instance();
  Random random(seed);
  std::vector<EFighterKind> pool = parameters.defaultUnlockedFighters;
  std::erase_if(pool, [&](EFighterKind kind) { return table.Get(kind).isNoGacha; });

  for (int rarity = 0; rarity < MAX_RARITY; ++rarity) {
    const auto [min, max] = parameters.everyonesTowerNumFighterKindsByRarity[rarity];
    const int count = random.Next(min, max + 1);
    std::vector<EFighterKind> kinds;
    for (const FighterDataSource& fighter : table.fighters) {
      if (fighter.rarity == rarity && !fighter.isNoGacha) kinds.push_back(fighter.kind);
    }
    Tova::Shuffle(kinds, random);
    // A kind that is already in the pool still uses up one of the count, so a count of 3 with one
    // such kind adds two.
    for (const EFighterKind kind : kinds | std::views::take(count)) {
      if (std::ranges::count(pool, kind) == 0) pool.push_back(kind);
    }
  }
  return pool;
}

const std::vector<std::string>& EveryonesTowerDatabase::GetRandomGimmicks(int seed) const {
  return gimmicks[static_cast<size_t>(seed) % gimmicks.size()];
}

const EveryonesTowerRankUpCondition& EveryonesTowerDatabase::GetRankUpCondition(int rank) const {
  // Finds the first row whose rank is not below the given one. With rows for 2, 5 and 9, rank 3
  // gets the row for 5, and rank 10 falls back to the last. The table must be sorted and not
  // empty.
  const auto row = std::ranges::lower_bound(rankupConditions, rank, {}, &EveryonesTowerRankUpCondition::rank);
  return row == rankupConditions.end() ? rankupConditions.back() : *row;
}

}  // namespace Chainkeep
