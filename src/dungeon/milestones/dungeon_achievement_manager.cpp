/*
 * Decides which milestones are reached and taken by comparing (dungeon, floor) pairs, where the
 * dungeon counts first. The save record holds two such places, the progress achieved and the last
 * milestone received, and the table is split at the second one. SetAchievedValue moves the first
 * place forward and ReceiveNextAchievement the second.
 */
#include "dungeon/milestones/dungeon_achievement_manager.h"

#include "data/backend/backend_manager.h"
#include "data/runs/dungeon_info.h"
#include "data/save/save_data.h"
#include "dungeon/run/run_home.h"
#include "services/economy/stamina_system.h"

namespace Chainkeep::DungeonAchievementManager {
namespace {

std::span<const DungeonAchivement> Table() { return DungeonAchivementDatabase::Instance().data; }

// Finds the first milestone beyond the last one taken, which needs the table in ascending order.
// With milestones at (0,5), (0,10) and (1,5) and (0,10) taken last, the result is 2.
size_t CountReceived() {
  SaveMainData& record = SaveData::Data();
  const std::pair last{record.ReceivedDungeon(), record.ReceivedFloor()};
  return std::ranges::upper_bound(Table(), last, {}, &DungeonAchivement::Place) - Table().begin();
}

}  // namespace

void SetAchievedValue(int dungeonIndex, int floorIndex) {
  SaveMainData& record = SaveData::Data();
  // Copied before the record is overwritten, because the backend is told the former floor as well.
  const int oldFloor = record.AchievedFloor();
  // As a pair, (1,-1) is greater than (0,7), so completing a dungeon counts as progress although
  // the floor number falls.
  if (std::pair(dungeonIndex, floorIndex) <= std::pair(record.AchievedDungeon(), oldFloor)) return;
  record.AchievedDungeon() = dungeonIndex;
  record.AchievedFloor() = floorIndex;
  // No floor is won in the next dungeon yet, so the top floor of the completed one is reported:
  // dungeon 2 with 10 floors gives (2, 9). Otherwise the floor belongs to the dungeon after the
  // completed one, hence the + 1 below.
  if (floorIndex < 0) {
    const int topFloor = BasicDungeonDatabase::Instance().dungeon.at(dungeonIndex).TotalFloor() - 1;
    BackendManager::Instance().UpdateAchieveData(dungeonIndex, topFloor, oldFloor);
  } else {
    BackendManager::Instance().UpdateAchieveData(dungeonIndex + 1, floorIndex, oldFloor);
  }
  Service<IRunHome>().UpdateDungeon();
}

bool CanReceiveAchievement(const DungeonAchivement& achievement) {
  SaveMainData& record = SaveData::Data();
  // The record names the last completed dungeon, so the one in progress is one further. A record
  // of (0,4) reaches milestones up to (1,4); (0,-1) reaches those of dungeon 0 and none of dungeon
  // 1.
  return achievement.Place() <= std::pair(record.AchievedDungeon() + 1, record.AchievedFloor());
}

std::span<const DungeonAchivement> GetReceivedAchievements() { return Table().first(CountReceived()); }

std::span<const DungeonAchivement> GetNoReceivedAchievements() { return Table().subspan(CountReceived()); }

const DungeonAchivement& GetNextAchievement() {
  // Once everything is taken the rest is empty and has no front, so the last entry stands in. The
  // table itself must not be empty.
  return IsLastDungeonAchievementReceived() ? Table().back() : GetNoReceivedAchievements().front();
}

bool IsLastDungeonAchievementReceived() { return GetNoReceivedAchievements().empty(); }

bool HasReceivableAchievement() {
  return !IsLastDungeonAchievementReceived() && CanReceiveAchievement(GetNextAchievement());
}

bool ReceiveNextAchievement() {
  if (!HasReceivableAchievement()) return false;
  // Fetched before the received place moves on, after which the same call would give the following
  // milestone. The reference is into the table, which the payment leaves alone.
  const DungeonAchivement& reward = GetNextAchievement();
  SaveMainData& record = SaveData::Data();
  record.Golds().AddFree(reward.golds);
  record.Diamonds().AddFree(reward.gems);
  record.NumTreasureTickets() += reward.ticket;
  StaminaSystem::Add(reward.stamina, false);
  for (const EFighterKind kind : reward.cards) record.FighterLevel(kind).AddCards(1);
  // This is what marks the milestone as taken. It comes before the save, so that the payment and
  // the mark are written together and the reward cannot be paid again.
  record.ReceivedDungeon() = reward.dungeon;
  record.ReceivedFloor() = reward.floor;
  SaveData::TrySaveMain();
  return true;
}

float GetAttainerRate(int dungeonIndex, int floorIndex) {
  return Service<AchieveData>().CalcRate(dungeonIndex, floorIndex);
}

}  // namespace Chainkeep::DungeonAchievementManager
