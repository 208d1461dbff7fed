/*
 * Checks how a dungeon run is generated, stored and resumed. A run is reset or set, a room is
 * chosen and entered, and then left or retried; the tests follow these steps and compare the live
 * run with what is in storage. Dungeon runs and tower runs have separate slots in the record. The
 * rest covers seeding, the debug switch and the relic lists.
 */
#include "battle/engine/continue_data_saver.h"
#include "data/parameters/debug_parameters.h"
#include "data/relics/relic_database.h"
#include "dungeon/run_test.h"
#include "dungeon/select/dungeon_information_popup.h"
#include "dungeon/start/first_relic_draw.h"
#include "platform/core/random.h"
#include "platform/storage/enum_name.h"

namespace Chainkeep {
namespace {

using enum ERelicKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using DungeonManagerTest = RunTest;

TEST_F(DungeonManagerTest, ANewRunOfEveryDungeonIsStoredReadyToResume) {
  for (const DungeonInfo& dungeon : BasicDungeonDatabase::Instance().dungeon) {
    run.ResetParams(dungeon.index);
    const DungeonStatus stored = Stored().BasicDungeonStatus();
    EXPECT_TRUE(stored.IsContinuable() && stored.FitsItsDungeon());
    EXPECT_EQ(stored.resumeState, EDungeonResumeState::none);
    // Only the start floor has a chosen room; each floor above it still holds -1.
    EXPECT_EQ(std::ranges::count(stored.roomIndexes, -1), dungeon.TotalFloor() - 1);
    EXPECT_EQ(run.CurrStage().type, EStageType::start);
    for (int lane = 0; lane < NUM_ROOM_IN_FLOOR; ++lane) {
      for (int floor = 0; floor < dungeon.TotalFloor(); ++floor) {
        const StageInfo& room = stored.stageInfos[lane][floor];
        const std::string& written = dungeon.GetRoomData(lane, floor)->gimmickName;
        EXPECT_EQ(room.deck.cards.empty(), !IsBattle(room.type));
        // A written gimmick must be kept as it is, while "random" has to be replaced by one from
        // the dungeon's own list.
        EXPECT_THAT(written == "random" ? dungeon.gimmicks : std::vector{written},
                    Contains(room.gimmickName));
      }
    }
  }
}

TEST_F(DungeonManagerTest, TheSameSeedGivesTheSameRoomsWhateverElseMakesAFreshGenerator) {
  // Its rooms draw gimmicks, and random enemy decks of cards with a choice of numbers.
  const DungeonInfo& dungeon = BasicDungeonDatabase::Instance().dungeon[1];
  const auto grid = [&dungeon](int64_t seed, bool isFreshMadeFirst) {
    Random::SeedWorld(seed);
    // Making a fresh generator must not use up draws from the seeded sequence, or the rooms that
    // follow would differ for the same seed.
    if (isFreshMadeFirst) Random::Fresh();  // As a screen that the simulators lack might.
    return DungeonManager::GenerateStages(dungeon);
  };
  const DungeonManager::Grid seeded = grid(7, false), afterFresh = grid(7, true), other = grid(8, false);
  for (const auto& [part, of] :
       std::initializer_list<std::pair<const char*, std::string (*)(const StageInfo&)>>{
           {"gimmicks", [](const StageInfo& room) { return room.gimmickName; }},
           {"enemy decks", [](const StageInfo& room) {
              std::string cards;
              for (const CardPtr& card : room.deck.cards)
                cards += fmt::format("{} {}, ", EnumName(card->kind), fmt::join(card->numbers, " "));
              return cards;
            }}}) {
    const auto parts = [of](const DungeonManager::Grid& rooms) {
      std::vector<std::string> found;
      for (const auto& lane : rooms) std::ranges::transform(lane, std::back_inserter(found), of);
      return found;
    };
    EXPECT_EQ(parts(afterFresh), parts(seeded)) << part;
    // Guards the check above: if the parts were the same for all seeds, equal results would prove
    // nothing.
    EXPECT_NE(parts(other), parts(seeded)) << "the seed makes no difference to the " << part;
  }
}

TEST_F(DungeonManagerTest, OnlyDevelopersCanForceEveryRoomIntoABattle) {
  DebugParameters::Instance().debugStage = true;
  const DungeonInfo& dungeon = BasicDungeonDatabase::Instance().dungeon[0];
  // The debug parameter alone changes nothing; it takes effect only once the device reports a
  // debug build.
  EXPECT_EQ(DungeonManager::GenerateStages(dungeon)[1][0].type, EStageType::start);
  Service<Device>().isDebugBuild = true;
  const StageInfo forced = DungeonManager::GenerateStages(dungeon)[1][0];
  EXPECT_EQ(forced.type, EStageType::elite);
  EXPECT_FALSE(forced.deck.cards.empty());
}

TEST_F(DungeonManagerTest, WritesInsideARoomStoreTheRunAsItWasOnEntry) {
  run.ResetParams(0);
  run.ChooseRoom(1, 1);
  run.EnterRoom(EDungeonResumeState::battle);
  // Copied now, because the card itself is changed below.
  const std::vector<int> numbers = run.PlayerStatus().deck.cards[0]->numbers;

  run.AddRelic(comboHpUp);
  // Cards are held through pointers, so the state kept on entry needs cards of its own. If it
  // shared them, this change would show up in the stored run.
  run.PlayerStatus().deck.cards[0]->numbers = {3, 7};
  record.Diamonds().AddFree(5);
  // One write mixes two states: the run goes out as it was on entry, so leaving the game can't
  // keep gains from an unfinished room, while the diamonds are stored with their new value.
  SaveData::SaveMain();
  SaveMainData stored = Stored();
  EXPECT_EQ(stored.BasicDungeonStatus().resumeState, EDungeonResumeState::battle);
  EXPECT_THAT(stored.BasicDungeonStatus().playerStatus.relics, IsEmpty());
  EXPECT_EQ(stored.BasicDungeonStatus().playerStatus.deck.cards[0]->numbers, numbers);
  EXPECT_EQ(stored.Diamonds().TotalNum(), 5);

  // Leaving the room is what makes the changes of the run permanent.
  run.LeaveRoom();
  stored = Stored();
  EXPECT_EQ(stored.BasicDungeonStatus().resumeState, EDungeonResumeState::stageSelect);
  EXPECT_THAT(stored.BasicDungeonStatus().playerStatus.relics, ElementsAre(comboHpUp));
}

TEST_F(DungeonManagerTest, AnOldContinueRecordDoesNotReachTheNextRoom) {
  run.ResetParams(0);
  // Left over from an earlier battle. If it outlived the choice of a room, the load below would
  // bring the player's HP down to its values.
  ContinueDataSaver::Instance().Save({1, 1, 1});
  run.ChooseRoom(1, 1);
  ContinueDataSaver::Instance().LoadTo(run.PlayerStatus());
  EXPECT_EQ(run.PlayerStatus().hp, run.PlayerStatus().maxHp);
}

TEST_F(DungeonManagerTest, AResurrectionIsStoredHealedAndOneFloorBack) {
  run.ResetParams(0);
  run.ChooseRoom(1, 1);
  run.EnterRoom(EDungeonResumeState::battle);
  run.SetHP(0);
  run.PlayerStatus().cannonHPs = {0, 3};
  run.Resurrect();
  const DungeonStatus stored = Stored().BasicDungeonStatus();
  const LeaderStatus& player = stored.playerStatus;
  // The run was on floor 1, so one floor back is the start.
  EXPECT_EQ(stored.floor, 0);
  EXPECT_EQ(stored.dungeonRetryCount, 0);
  EXPECT_EQ(player.hp, player.maxHp);
  // Both cannons are restored, the destroyed one at 0 as well as the damaged one at 3.
  EXPECT_THAT(player.cannonHPs, testing::Each(player.maxCannonHp));
}

TEST_F(DungeonManagerTest, ATowerRunTakesItsOwnSlotAndOnlyRaisesTheDaysBest) {
  run.SetDungeon({.floor = 0, .roomIndexes = std::vector(MAX_EVERYONES_TOWER_FLOOR, -1)}, {});
  record.EveryonesTowerStatus().todaysBest = 7;
  // Floor 5 is below the best of 7 and must leave it alone; floor 9 then raises it.
  run.ChooseRoom(0, 5);
  EXPECT_EQ(record.EveryonesTowerStatus().todaysBest, 7);
  run.ChooseRoom(0, 9);
  EXPECT_EQ(record.EveryonesTowerStatus().todaysBest, 9);
  EXPECT_EQ(record.EveryonesTowerDungeonStatus().floor, 9);
  // The slot for ordinary dungeons stays empty while a tower run is under way.
  EXPECT_EQ(record.BasicDungeonStatus().floor, -1);
}

TEST_F(DungeonManagerTest, RelicListsLeaveOutRepeatsAndWhatCannotBeDrawn) {
  // Marks the relic as pending, which must keep it out of both lists in spite of its weight of 5.
  std::ranges::find(RelicDatabase::Instance().relics, manaSpeedUp, &RelicData::kind)->isPending = true;
  const std::vector<RelicRate> rates{
      {comboHpUp, 9}, {comboHpUp, 9}, {clubHpUp, 0}, {manaSpeedUp, 5}, {heartHpUp, 1}};
  Random random(1);
  // Three are asked for but only two can be drawn: comboHpUp counts once, clubHpUp has no weight
  // and manaSpeedUp is pending. The draw gives back fewer instead of repeating one.
  EXPECT_THAT(DrawFirstRelics({rates}, 3, random), UnorderedElementsAre(comboHpUp, heartHpUp));
  // Normal relics come first and elite ones after them. heartHpUp is in both tables but listed
  // once, and clubHpUp gets in through its elite weight of 1.
  EXPECT_THAT(AppearingRelics({.relics = rates, .eliteRelics = {{heartHpUp, 1}, {clubHpUp, 1}}}),
              ElementsAre(comboHpUp, heartHpUp, clubHpUp));
}

}  // namespace
}  // namespace Chainkeep
