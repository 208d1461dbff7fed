/*
 * Works out what a run earns and adds it to the save. Basic dungeons pay gold and diamonds by one
 * formula and tickets by floor, while a tower run has its own ticket table and earns no gold or
 * diamonds apart from the gold for its cards.
 */
#include "dungeon/finish/run_payout.h"

#include <numeric>

#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "dungeon/run/run_tower.h"

namespace Chainkeep {
namespace {

constexpr int COMPLETION_BONUS = 2;
constexpr int FLOORS_WITHOUT_DIAMONDS = 10;

// With 20 floors, 3 elites and a scale of 1.5, a completed run gets (20 + 3 + 2) * 1.5 = 37.5, cut
// to 37; an incomplete one gets 23, unscaled.
int CalcCurrency(const DungeonStatus& run, int floors, bool isComplete) {
  if (run.IsEveryonesTower()) return 0;
  const int base = floors + GetKillElites(run);
  if (!isComplete) return base;
  const float scale = Parameters::Instance().dungeonRewardScales.at(run.dungeonIndex);
  return static_cast<int>(scale * static_cast<float>(base + COMPLETION_BONUS));
}

int CalcTowerTickets(int floor, bool isComplete) {
  const IRunTower& tower = Service<IRunTower>();
  const std::span<const float> tickets = tower.NumRewardTickets();
  // Includes the entry of the current floor, so floor 2 adds up entries 0 to 2, and stops at the
  // table's end.
  const std::span<const float> earned = tickets.first(std::min<size_t>(floor + 1, tickets.size()));
  float sum = std::accumulate(earned.begin(), earned.end(), 0.f);
  // Completion counts the last entry once more, so the table must not be empty. Fractions are kept
  // until the final cast.
  if (isComplete) sum = (sum + tickets.back()) * Parameters::Instance().everyonesTowerCompleteBonusScale;
  return static_cast<int>(sum * tower.RewardScale());
}

}  // namespace

int GetKillElites(const DungeonStatus& run) {
  int count = 0;
  for (size_t floor = 0; floor < run.roomIndexes.size(); ++floor) {
    const int lane = run.roomIndexes[floor];
    // A negative lane marks a floor without a room to count.
    if (lane >= 0 && run.stageInfos[lane][floor].type == EStageType::elite) ++count;
  }
  return count;
}

int CalcGoldRewards(const DungeonStatus& run, bool isComplete) {
  return CalcCurrency(run, run.floor, isComplete);
}

int CalcDiamondRewards(const DungeonStatus& run, bool isComplete) {
  // Elites count from the start: floor 8 with 2 elites still gives 2 diamonds.
  return CalcCurrency(run, std::max(0, run.floor - FLOORS_WITHOUT_DIAMONDS), isComplete);
}

int CalcTicketRewards(const DungeonStatus& run, bool isComplete) {
  if (run.IsEveryonesTower()) return CalcTowerTickets(run.floor, isComplete);
  const DungeonInfo& dungeon = BasicDungeonDatabase::Instance().dungeon.at(run.dungeonIndex);
  int tickets = 0;
  // Stops short of the current floor, so floor 3 pays for floors 0 to 2, completed or not.
  for (int floor = 0; floor < run.floor; ++floor) tickets += dungeon.floorInfos.at(floor).ticketRewards;
  return tickets;
}

RunPayout RunPayout::Of(const DungeonStatus& run, bool isComplete) {
  return {.golds = CalcGoldRewards(run, isComplete),
          .cardGolds = static_cast<int>(run.playerStatus.deck.cards.size()),
          .diamonds = CalcDiamondRewards(run, isComplete),
          .tickets = CalcTicketRewards(run, isComplete)};
}

// Adds the full amount on each call, which is how the reward is doubled. Saving is left to the
// caller.
void RunPayout::Pay() const {
  SaveMainData& record = SaveData::Data();
  record.Golds().AddFree(golds + cardGolds);
  record.Diamonds().AddFree(diamonds);
  record.NumTreasureTickets() += tickets;
}

}  // namespace Chainkeep
