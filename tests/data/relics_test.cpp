/*
 * Checks the relic tables: how minor and major twins map to each other, how the explanation shows
 * the effect of a further copy, and that pending relics stay out of offers. The last two tests
 * replace table values, so their figures don't depend on tuning.
 */
#include "data/parameters/parameters.h"
#include "data/relics/relic_database.h"
#include "data/runs/dungeon_info.h"
#include "framework/core/message_database.h"
#include "platform/core/random.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using enum ERelicKind;
using Relics = WorldTest;

TEST_F(Relics, TwinsPairByName) {
  // Relic 79 is its own twin, so switching it has to return it unchanged.
  const std::pair<int, int> twins[] = {{1, 5},   {9, 12},  {10, 14}, {11, 13},
                                       {19, 22}, {64, 68}, {79, 79}, {85, 89}};
  for (const auto& [majorValue, minorValue] : twins) {
    const ERelicKind major{majorValue}, minor{minorValue};
    for (const ERelicKind kind : {major, minor}) {
      EXPECT_EQ(RelicData::ToMajor(kind), major);
      EXPECT_EQ(RelicData::ToMinor(kind), minor);
      EXPECT_EQ(RelicData::SwitchMinorMajor(kind), kind == major ? minor : major);
    }
  }
  const ExpectedError error("illegal Relic : ");
  // A kind without a twin is returned as it came, and each of the two calls logs one error.
  EXPECT_EQ(RelicData::ToMajor(none), none);
  EXPECT_EQ(RelicData::SwitchMinorMajor(ERelicKind{200}), ERelicKind{200});
  EXPECT_EQ(error.Count(), 2);
}

TEST_F(Relics, ExplainWhatTheNextCopyGives) {
  Parameters::Instance().relicLevelScale = {0, 1, 1.1f, 2};
  const RelicData relic{.kind = clubHpUp, .parameters = {{"", 2.5f, "unit_percent"}}};
  const std::string effect = Tova::GetText("relic_clubHpUp");
  // Scales are looked up by the number of copies. From none, the first copy gives 2.5 * 1. From
  // two, it goes from 2.5 * 1.1 = 2.75 to 2.5 * 2 = 5.
  EXPECT_EQ(relic.GetExplanation(0, true), effect + "\n2.5%");
  EXPECT_EQ(relic.GetExplanation(2, true), effect + "\n2.75%→5%");
  // Seven copies lie beyond the table, so the last scale of 2 applies.
  EXPECT_EQ(relic.GetExplanation(7, false), effect + "\n5%");
  EXPECT_EQ(RelicData{clubHpUp}.GetExplanation(1, true), effect);
}

TEST_F(Relics, PendingOnesAreNeverOffered) {
  RelicDatabase::Instance().relics = {{.kind = clubHpUp, .isPending = true}, {.kind = heartHpUp}};
  // The pending relic outweighs the other by 100 to 1, so a filter that failed would show within
  // the 20 draws.
  const std::vector<RelicRate> rates{{clubHpUp, 100}, {heartHpUp, 1}};
  const DungeonInfo dungeon{.relics = rates, .firstRewardCandidates = {rates}};
  EXPECT_THAT(dungeon.GetRelics(), testing::ElementsAre(testing::Field(&RelicRate::kind, heartHpUp)));
  Random random(3);
  for (int draw = 0; draw < 20; ++draw)
    EXPECT_EQ(dungeon.firstRewardCandidates.GetRandomRelic(random), heartHpUp);
}

}  // namespace
}  // namespace Chainkeep
