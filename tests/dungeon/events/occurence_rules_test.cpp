/*
 * Checks the random draws behind dungeon events: the number roulette, the kind of event in a room
 * and the contents of chests. As the results are random, the tests check what must hold on each
 * spin, count over many seeds, or weight the table so that a wrong draw is likely to show.
 */
#include "dungeon/events/occurence_rules.h"

#include "support/world_test.h"

namespace Chainkeep {
namespace {

using namespace testing;
using OccurenceRulesTest = WorldTest;

TEST_F(OccurenceRulesTest, TheNumberRouletteHoldsEveryNumberOnceAndThreePairs) {
  for (int spin = 0; spin < 20; ++spin) {
    std::vector<int> numbers, sizes;
    for (const std::vector<int>& entry : MakeRandomNumbersList()) {
      EXPECT_TRUE(std::ranges::is_sorted(entry));
      numbers.insert(numbers.end(), entry.begin(), entry.end());
      sizes.push_back(static_cast<int>(entry.size()));
      // Looking at the front is enough: in a sorted entry the lowest value, -1, can't stand
      // anywhere else.
      if (entry.front() == JOKER_NUMBER) EXPECT_THAT(entry, SizeIs(1));
    }
    EXPECT_THAT(numbers, WhenSorted(ElementsAre(-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9)));
    // Three pairs and five single numbers make eight entries and account for all eleven values.
    EXPECT_THAT(sizes, WhenSorted(ElementsAre(1, 1, 1, 1, 1, 2, 2, 2)));
  }
}

TEST_F(OccurenceRulesTest, RoomsDrawTheThreeFreeEventsAlike) {
  std::map<EOccurenceKind, int> counts;
  for (int seed = 0; seed < 900; ++seed) {
    Random random(seed);
    ++counts[DrawOccurenceKind(random)];
  }
  using enum EOccurenceKind;
  // An even split of 900 draws is 300 each. The seeds are fixed, so the counts repeat from run to
  // run. Matching the whole map also rules out a fourth kind.
  const auto aThird = AllOf(Gt(250), Lt(350));
  EXPECT_THAT(counts,
              ElementsAre(Pair(changeNumber, aThird), Pair(changeSkills, aThird), Pair(relicBox, aThird)));
}

TEST_F(OccurenceRulesTest, ChestsHoldAnEliteRelicANormalOneAndCoins) {
  using enum ERelicKind;
  // The relic already held rules out its stronger twin comboAttackUp, so comboSpeedUp must come up
  // despite odds of 99 to 1 against it. The closing none is the place for coins.
  const DungeonInfo info{.relics = {{comboHpUpMinor, 1}},
                         .eliteRelics = {{comboAttackUp, 99}, {comboSpeedUp, 1}}};
  EXPECT_THAT(MakeRandomChestRelicList(info, std::array{comboAttackUpMinor}, Random::Global()),
              ElementsAre(comboSpeedUp, comboHpUpMinor, none));
}

}  // namespace
}  // namespace Chainkeep
