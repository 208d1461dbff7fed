/*
 * Checks the rules behind the player's progress: currency, player level, card ownership, attainer
 * rates, the turn of the day and the parsing of dungeon rooms. Tests overwrite the shared tables
 * with round figures before computing anything.
 */
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/progress/achieve_data.h"
#include "data/progress/exp_utility.h"
#include "data/progress/fighter_level_data.h"
#include "data/runs/dungeon_info.h"
#include "data/save/payable_property.h"
#include "data/time/server_clock.h"
#include "framework/core/config.h"
#include "platform/storage/preferences.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using namespace std::chrono;
using Progress = WorldTest;

TEST_F(Progress, CurrencyIsSpentFreePartFirstAndNeverWraps) {
  PayableProperty golds;
  golds.Set(3, 4);
  EXPECT_FALSE(golds.Consume(8));
  // Takes the 3 free ones first and the other 2 from the 4 paid. The refused 8 before it must have
  // changed nothing for this to hold.
  EXPECT_TRUE(golds.Consume(5));
  EXPECT_EQ(std::pair(golds.FreeNum(), golds.PaidNum()), std::pair(0, 2));
  EXPECT_TRUE(golds.Consume(1));
  EXPECT_EQ(golds.Hash(), "4352d88a78aa39750bf70cd6f27bcaa5") << "the MD5 of 01 00 00 00";
  // Adding the largest int twice to a balance of 1 would overflow, so the total has to stop at
  // INT_MAX.
  for (int gift = 0; gift < 2; ++gift) golds.AddFree(INT_MAX);
  EXPECT_EQ(golds.TotalNum(), INT_MAX);
  EXPECT_FALSE(golds.HasFalsified());
}

TEST_F(Progress, PlayerLevelFollowsFromTheTotalExperience) {
  Parameters::Instance().playerExpTable.fill(10);
  Parameters::Instance().playerExpTable[0] = 0;
  // Each further level costs 10. With 500 the level stops at 13 after 12 steps, and the remaining
  // 500 - 120 = 380 is kept and not cut.
  for (const auto [total, level, rest] : {std::array{0, 1, 0}, {9, 1, 9}, {10, 2, 0}, {500, 13, 380}}) {
    EXPECT_EQ(ExpUtility::CalculatePlayerLevel(total).level, level);
    EXPECT_EQ(ExpUtility::CalculatePlayerLevel(total).remainedExp, rest);
  }
  // A total of 14 is level 2 with 4 left over, so 6 more completes the 10 and 5 does not. At the
  // top no gain counts.
  EXPECT_TRUE(ExpUtility::IsGonnaLevelUp(14, 6));
  EXPECT_FALSE(ExpUtility::IsGonnaLevelUp(14, 5));
  EXPECT_FALSE(ExpUtility::IsGonnaLevelUp(500, 500));
}

TEST_F(Progress, CardsOwnAKindAndNeverUnownIt) {
  FighterDatabase& fighters = FighterDatabase::Instance();
  fighters.firstLevels.fill(2);
  fighters.needAmountsForLevel[fighters.Get(EFighterKind::knight2).rarity].cards[3] = 10;
  FighterLevelData knight{EFighterKind::knight2};
  knight.AddCards(9);
  EXPECT_EQ(knight.level, 2);
  EXPECT_FALSE(knight.CanUpgrade());
  knight.AddCards(2);
  EXPECT_TRUE(knight.CanUpgrade());
  // Losing all the cards leaves level 2 in place, because a level of 0 or more is what marks a
  // kind as owned.
  knight.AddCards(-11);
  EXPECT_EQ(std::pair(knight.level, knight.numCards), std::pair(2, 0));

  knight.level = MAX_UNIT_LEVEL - 1;
  knight.AddCards(40);
  EXPECT_FALSE(knight.CanUpgrade());
}

TEST_F(Progress, TheAttainerRateSurvivesAnEmptyOrOddBackend) {
  const AchieveData data{{{{200, 150, 90}}, {{40, 900}}}};
  EXPECT_FLOAT_EQ(data.CalcRate(0, 2), 0.45f);
  // Rates are measured against the first entry of the first tower, so this is 40 / 200. The 900
  // beside it would give 4.5 and is capped at 1.
  EXPECT_FLOAT_EQ(data.CalcRate(1, 0), 0.2f);
  EXPECT_EQ(data.CalcRate(1, 1), 1);
  EXPECT_EQ(data.CalcRate(0, -1), 1);
  EXPECT_EQ(data.CalcRate(0, 3), 0);
  EXPECT_EQ(data.CalcRate(5, 0), 0);
  EXPECT_EQ(AchieveData().CalcRate(0, 0), 1);
}

TEST_F(Progress, TheDayTurnsAtMidnightInJapanByTheServersClock) {
  {
    const ExpectedError error("まだサーバーから時間を取得できていません");
    EXPECT_EQ(ServerClock::Instance().UtcNow(), Service<Device>().UtcNow());
  }
  world.Run(10);
  // Two seconds before 15:00 UTC, which is midnight in Japan, nine hours ahead. The device's year
  // 2030 and the stopped time scale set below must not influence the count.
  ServerClock::Instance().Set(sys_days(2021y / 1 / 1) + 15h - 2s);
  Service<Device>().SetUtcNow(sys_days(2030y / 1 / 1));
  Service<Preferences>().SetInt(Parameters::DEBUG_DATE_OFFSET_KEY, 3);
  Time::SetScale(0);
  world.Run(1);
  EXPECT_EQ(Parameters::DateTimeNowInt(), 0);
  world.Run(2);
  EXPECT_EQ(Parameters::DateTimeNowInt(), 1);
  Tova::Config::Init(true);
  // The stored offset of 3 days takes effect once the configuration is set up this way: 1 + 3 = 4.
  EXPECT_EQ(Parameters::DateTimeNowInt(), 4);
}

TEST(RoomCells, GiveAnEnemyOnlyToBattleRooms) {
  const auto parse = [](std::vector<std::string> cells) { return DungeonRoomBaseData::FromCells(cells); };
  EXPECT_THAT(parse({"rest", "0", "2"}), testing::FieldsAre(EStageType::rest, "", "", std::vector{0, 2}));
  EXPECT_THAT(parse({"boss", "ogre", "random"}),
              testing::FieldsAre(EStageType::boss, "ogre", "random", testing::IsEmpty()));
  // In turn: the type is matched by case, an elite room with an enemy still lacks a cell, and the
  // next rooms of a rest room must be numbers.
  EXPECT_THROW(parse({"Rest"}), std::invalid_argument);
  EXPECT_THROW(parse({"elite", "ogre"}), std::invalid_argument);
  EXPECT_THROW(parse({"rest", "left"}), std::invalid_argument);
}

}  // namespace
}  // namespace Chainkeep
