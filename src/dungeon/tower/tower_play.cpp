/*
 * Lays out the day's tower and starts plays in it. Setting up a day chooses the opponents, seats
 * one on each battle floor and stamps the stages with the day's date, which is how a later check
 * knows that they are current. Beginning a play counts it, clears the record to be sent, points
 * the dungeon manager at those stages and saves.
 */
#include "dungeon/tower/tower_play.h"

#include "data/backend/backend_manager.h"
#include "data/save/save_data.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/tower/everyones_tower_database.h"

namespace Chainkeep {
namespace {

constexpr int TOP_FLOOR = MAX_EVERYONES_TOWER_FLOOR - 1, ELITE_FLOOR = 15, FLOORS_PER_EVENT = 5;

constexpr EStageType TypeOfFloor(int floor) {
  using enum EStageType;
  if (floor == 0) return start;
  // The special floors are tested before the rule of five: floor 15 is a multiple of 5 and would
  // otherwise become an event, as floors 5 and 10 do.
  if (floor == ELITE_FLOOR) return elite;
  if (floor == TOP_FLOOR) return boss;
  if (floor == ELITE_FLOOR - 1 || floor == TOP_FLOOR - 1) return rest;
  return floor % FLOORS_PER_EVENT == 0 ? occurence : normal;
}

// An opponent whose run was shorter keeps the last deck: with four decks, floor 9 meets deck 3.
// The run needs at least one deck, or the index is -1 and at() throws.
void Seat(const EveryonesTowerEnemyData& opponent, int floor, StageInfo& stage) {
  const int deck = std::min(opponent.MaxFloor() - 1, floor);
  Log::Info("floor:{},{}", floor, deck);
  stage.enemyName = opponent.name;
  stage.deck = opponent.decks.at(deck);
  // The first `floor` entries are taken before the empty ones are dropped, so an empty entry still
  // uses up its place.
  std::ranges::remove_copy(opponent.relics | std::views::take(floor), std::back_inserter(stage.relics),
                           ERelicKind::none);
}

}  // namespace

DungeonInfo TodaysTower() {
  return EveryonesTowerDatabase::Instance().CreateDungeonInfo(
      SaveData::Data().EveryonesTowerStatus().todaysSeed);
}

std::vector<StageInfo> GenerateRandomStages(std::span<const EveryonesTowerEnemyData> players,
                                            std::span<const std::string> gimmicks) {
  std::vector<StageInfo> stages;
  auto opponent = players.begin();
  for (int floor = 0; floor <= TOP_FLOOR; ++floor) {
    StageInfo stage{.type = TypeOfFloor(floor),
                    .gimmickName = Tova::CollectionExtension::Random(gimmicks, Random::Global())};
    // Each battle floor uses up one player and nothing checks for the end, so `players` must hold
    // at least as many as there are battles.
    if (IsBattle(stage.type)) Seat(*opponent++, floor, stage);
    if (floor < TOP_FLOOR) stage.nextRoomIndexes = {0};
    stages.push_back(std::move(stage));
  }
  return stages;
}

bool IsNeedUpdateStageData() {
  SaveMainData& record = SaveData::Data();
  const EveryonesTowerStatus& day = record.EveryonesTowerStatus();
  // The floor count also catches stored stages that were never made or were made for a tower of
  // another height.
  return day.stageDataDate < day.updateDate ||
         record.EveryonesTowerDungeonStatus().NumFloors() != MAX_EVERYONES_TOWER_FLOOR;
}

void SetUpTowerDay(TowerOpponents records) {
  SaveMainData& record = SaveData::Data();
  EveryonesTowerStatus& day = record.EveryonesTowerStatus();
  // Yesterday's seed is used because the records are runs of that day; the gimmicks below go by
  // today's.
  record.EveryonesTowerPlayerDatas() = ChooseOpponents(std::move(records), BackendManager::Instance().ID(),
                                                       record.EveryonesTowerRank(), day.yesterdaysSeed);
  DungeonStatus& run = record.EveryonesTowerDungeonStatus() = {};
  run.stageInfos.push_back(
      GenerateRandomStages(record.EveryonesTowerPlayerDatas(),
                           EveryonesTowerDatabase::Instance().GetRandomGimmicks(day.todaysSeed)));
  run.roomIndexes.assign(MAX_EVERYONES_TOWER_FLOOR, -1);
  // Stamped last, so that a setup cut short by an exception still counts as due.
  day.stageDataDate = day.updateDate;
}

void BeginTowerPlay() {
  SaveMainData& record = SaveData::Data();
  // Counted at the start and written by the save at the end, so a play that is given up is still
  // used.
  ++record.EveryonesTowerStatus().todaysChallengeCount;
  // Replaces the whole record, so no deck or relic of an earlier play is left in it.
  record.EveryonesTowerPlayerDataForSending() = {.rank = record.EveryonesTowerRank(),
                                                 .name = record.PlayerName(),
                                                 .guid = BackendManager::Instance().ID()};

  DungeonManager& run = DungeonManager::Instance();
  run.SetDungeon(record.EveryonesTowerDungeonStatus(), TodaysTower());
  run.PlayerStatus() = DungeonManager::CreatePlayerStatus();
  run.SetFloor(0);
  run.SetRoomIndex(0);
  run.SetResumeState(EDungeonResumeState::none);
  run.UpdateRewardCardRandomSeed();
  SaveData::TrySaveMain();
}

}  // namespace Chainkeep
