/*
 * Pins down the random helpers: shuffling, weighted choice, a bag that hands out indexes without
 * repeats, and the seeding of fresh generators. Where a helper is given a generator, its result
 * depends on the seed and on the draws made before it. The weighted table can also be asked with a
 * fixed number, which lets its slots be tested without chance.
 */
#include "framework/collections/random_helpers.h"

#include "support/world_test.h"

namespace Chainkeep::Tova {
namespace {

using testing::ElementsAre;
using RandomTest = WorldTest;

// Saved runs and the shared tower depend on these very values.
TEST_F(RandomTest, SeededDrawsArePinned) {
  // One generator serves the draws in turn, so an extra or missing draw in Shuffle would shift the
  // later values as well.
  Random generator(2021);
  std::vector<int> list{0, 1, 2, 3, 4};
  Shuffle(list, generator);
  EXPECT_THAT(list, ElementsAre(4, 3, 0, 1, 2));
  EXPECT_EQ(generator.Next(-1000, 1000), 653);

  const WAM table(std::vector<float>{3, 3, 1, 1});
  std::vector<int> picks(6);
  std::ranges::generate(picks, [&] { return table.SelectOne(generator); });
  EXPECT_THAT(picks, ElementsAre(0, 2, 0, 2, 1, 0));
}

TEST_F(RandomTest, TheAliasTableMapsEachHalfSlot) {
  const std::pair<std::vector<float>, std::vector<int>> cases[] = {
      {{3, 3, 1, 1}, {0, 0, 1, 0, 2, 1, 3, 1}},
      {{2, 1, 1, 0}, {0, 0, 0, 0, 1, 1, 2, 2}},
      {{0, 1}, {1, 1, 1, 1}},
      {{0, 0}, {0, 0, 0, 0}},
  };
  for (const auto& [weights, expected] : cases) {
    const WAM table(weights);
    // A list of n weights has 2n half slots, and i + 0.5 hits the middle of one. For 3, 3, 1, 1
    // the eight results hold 0 and 1 three times each and 2 and 3 once, as weighted.
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(table.Select((i + 0.5f) / expected.size()), expected[i]);
    // The upper end itself must fall into the last slot, not past it.
    EXPECT_EQ(table.Select(1), expected.back());
  }
  EXPECT_THROW(WAM({}).SelectOne(), std::out_of_range);
}

TEST_F(RandomTest, ABagGivesEveryIndexOnceAndGoesOnFromItsStoredForm) {
  Random generator(1);
  FixedRandomizer bag(12);
  std::set<int> drawn{bag.Birth(generator)};
  FixedRandomizer restored(bag.maxIndex);
  // The stored form carries the 11 indexes still to come, which together with the one already
  // drawn make up the twelve.
  restored.arrayString = bag.arrayString;
  while (!restored.arrayString.empty()) drawn.insert(restored.Birth(generator));
  EXPECT_THAT(drawn, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_THROW(FixedRandomizer(0).Birth(generator), std::out_of_range);
}

TEST_F(RandomTest, FreshGeneratorsDifferRepeatWithTheSeedAndLeaveTheGlobalOneAlone) {
  Random::SeedWorld(7);
  // Declarators are initialised from left to right, so the global state is copied before the first
  // Fresh call and would reveal a draw taken from it.
  const Random global = Random::Global(), first = Random::Fresh();
  EXPECT_NE(Random::Fresh(), first);
  EXPECT_EQ(Random::Global(), global);
  Random::SeedWorld(7);
  EXPECT_EQ(Random::Fresh(), first);
}

}  // namespace
}  // namespace Chainkeep::Tova
