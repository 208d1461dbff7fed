#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/runs/dungeon_info.h"

namespace Chainkeep {

/// One row of the league table: how a day's best floor moves the rank.
struct EveryonesTowerRankUpCondition {
  /// As many as the tower's screen has lines for.
  static constexpr int MAX_CONDITIONS = 3;

  struct Condition {
    int amount = 0;  ///< Up by this much from `floor` on; if negative, down while below `floor`.
    int floor = 0;
  };

  int rank = 0;                       ///< The highest that the row applies to.
  std::vector<Condition> conditions;  ///< The last that is met counts.
};
CHAINKEEP_RECORD(EveryonesTowerRankUpCondition::Condition, amount, floor)
CHAINKEEP_RECORD(EveryonesTowerRankUpCondition, rank, conditions)

/// The daily tower's tables, from content/tables/tower/, and what a day's number makes of them. A seed gives
/// every player the same tower, so the number and order of the draws here must not change.
struct EveryonesTowerDatabase : Tova::SingletonDataAsset<EveryonesTowerDatabase> {
  template <class T>
  using ByRank = std::array<T, MAX_EVERYONES_TOWER_RANK>;
  /// A completed tower counts as one floor above its top.
  using ByBestFloor = std::array<int, MAX_EVERYONES_TOWER_FLOOR + 1>;

  static constexpr std::string_view TABLE_NAME = "everyones_tower";
  /// The relic groups before this one come whole. It comes for two suits, and those after it are themes.
  static constexpr size_t SUIT_GROUP = 2;
  /// Themes are added while the pool stays within this size.
  static constexpr size_t MAX_RELICS = 36;

  static EveryonesTowerDatabase Load();

  /// The base definition with that day's relics and fighters.
  DungeonInfo CreateDungeonInfo(int seed) const;
  std::vector<RelicRate> GenerateRandomRelics(int seed) const;
  std::vector<EFighterKind> GenerateRandomFighters(int seed) const;
  const std::vector<std::string>& GetRandomGimmicks(int seed) const;
  const EveryonesTowerRankUpCondition& GetRankUpCondition(int rank) const;

  DungeonInfo data;
  std::array<float, MAX_EVERYONES_TOWER_FLOOR> numRewardTickets{};
  ByRank<float> rewardScaleByRank{};
  ByRank<float> enemyScaleByRank{};
  std::vector<EveryonesTowerRankUpCondition> rankupConditions;  ///< By ascending rank.
  ByBestFloor numRewardGolds{};
  ByBestFloor numRewardDiamonds{};
  std::vector<std::vector<std::string>> gimmicks;
  std::vector<RelicConceptGroup> relicConceptGroups;
  std::vector<std::string> dummyNames;  ///< Of simulated opponents.
};
CHAINKEEP_RECORD(EveryonesTowerDatabase, data, numRewardTickets, rewardScaleByRank, enemyScaleByRank,
                 rankupConditions, numRewardGolds, numRewardDiamonds, gimmicks, relicConceptGroups,
                 dummyNames)

}  // namespace Chainkeep
