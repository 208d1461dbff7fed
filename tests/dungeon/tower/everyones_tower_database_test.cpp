/*
 * Checks the tables behind a tower day: the dungeon made from a seed, the relic pool drawn from
 * themed groups, and the rank and reward that follow from a player's best result. Two of the tests
 * first overwrite entries of the shared database, so their expected values follow from the numbers
 * set here.
 */
#include "dungeon/tower/everyones_tower_database.h"

#include <set>

#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "dungeon/tower/tower_league.h"
#include "platform/core/random.h"
#include "platform/storage/record_json.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using testing::ElementsAre;
using enum ERelicKind;

class TowerTables : public WorldTest {
 protected:
  EveryonesTowerDatabase& tower = EveryonesTowerDatabase::Instance();
};

TEST_F(TowerTables, ADayIsMadeOfItsSeedAlone) {
  std::set<std::string> days;
  for (int seed = 2000; seed < 2030; ++seed) {
    const DungeonInfo info = tower.CreateDungeonInfo(seed);
    // Reseeding the global generator between the two calls shows that the result owes nothing to
    // its state.
    Random::SeedWorld(seed);
    EXPECT_EQ(ToJson(tower.CreateDungeonInfo(seed)), ToJson(info));
    days.insert(ToJson(info));

    EXPECT_LE(info.relics.size(), EveryonesTowerDatabase::MAX_RELICS);
    EXPECT_EQ(std::set(info.fighters.begin(), info.fighters.end()).size(), info.fighters.size());
    for (const EFighterKind kind : info.fighters)
      EXPECT_FALSE(FighterDatabase::Instance().Get(kind).isNoGacha);
    EXPECT_NE(tower.GetRandomGimmicks(seed), tower.GetRandomGimmicks(seed + 1));
  }
  EXPECT_EQ(days.size(), 30);
}

TEST_F(TowerTables, TwoSuitsAreLeftOutAndTheFirstThemeThatDoesNotFitEndsThePool) {
  const std::vector<RelicRate> everySuit{{clubHpUp, 1}, {spadeHpUp, 1}, {diamondHpUp, 1}, {heartHpUp, 1}};
  tower.relicConceptGroups = {{"whole", everySuit},
                              {"filler", std::vector(29, RelicRate{comboHpUp, 1})},
                              {"suits", everySuit},
                              {"too large", {{manaSpeedUp, 1}, {comboSpeedUp, 1}}},
                              {"one new", {{comboHpUp, 1}, {comboAttackUp, 1}}}};
  // A set sorts the sizes and drops repeats, so the twenty seeds must between them yield both 35
  // and 36 and no other size.
  std::set<size_t> sizes;
  for (int seed = 0; seed < 20; ++seed) sizes.insert(tower.GenerateRandomRelics(seed).size());
  EXPECT_THAT(sizes, ElementsAre(4 + 29 + 2, 4 + 29 + 2 + 1));
}

TEST_F(TowerTables, TheLastConditionMetMovesTheRankAndTheNewRankScalesTheReward) {
  tower.rankupConditions = {{4, {{-1, 5}, {0, 0}, {1, 10}, {2, 20}}}, {9, {{1, 3}, {-2, 8}}}, {12, {{3, 1}}}};
  struct Case {
    int rank, best, next;
  };
  // The first number of a table entry is the highest rank it covers, yet rank 13, past the last
  // one, still uses it: 13 + 3 = 16. Rank 5 with best 7 meets both +1 from 3 and -2 below 8; the
  // later one wins and gives 3, while best 8 meets just the first and gives 6. Results stay within
  // the ends: rank 0 does not drop further, and 18 + 3 stops at 19.
  for (const auto [rank, best, next] : {Case{0, 4, 0},
                                        {4, 4, 3},
                                        {4, 5, 4},
                                        {4, 10, 5},
                                        {4, 26, 6},
                                        {5, 7, 3},
                                        {5, 8, 6},
                                        {13, 1, 16},
                                        {18, 1, 19}}) {
    EXPECT_EQ(TowerDayResult::Of(rank, best).nextRank, next) << rank << " " << best;
  }

  tower.rewardScaleByRank[6] = 1.5f;
  tower.numRewardGolds[26] = 101;
  tower.numRewardDiamonds[26] = 3;
  // The move from 4 to 6 makes the factor of rank 6 apply. Fractions are cut off: 101 * 1.5 =
  // 151.5 gives 151, and 3 * 1.5 = 4.5 gives 4.
  const RankUpReward reward = TowerDayResult::Of(4, 26).reward;
  EXPECT_EQ(reward.numGolds, 151);
  EXPECT_EQ(reward.numDiamonds, 4);
}

}  // namespace
}  // namespace Chainkeep
