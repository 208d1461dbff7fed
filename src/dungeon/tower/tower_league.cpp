/*
 * Closes one day of the daily tower and opens the next. The best floor moves the rank up or down,
 * the new rank scales the reward, and settling pays it into the save record and resets the day's
 * counters and seeds.
 */
#include "dungeon/tower/tower_league.h"

#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "dungeon/tower/everyones_tower_database.h"

namespace Chainkeep {
namespace {

int GetRankUpAmount(int rank, int best) {
  int change = 0;
  for (const auto [amount, floor] : EveryonesTowerDatabase::Instance().GetRankUpCondition(rank).conditions) {
    // A negative amount applies below its floor, a positive one from its floor on; the last match
    // wins. With -1 at 5 and +1 at 10, a best of 3 gives -1, 7 gives 0 and 12 gives +1.
    if ((amount < 0 && best < floor) || (amount > 0 && best >= floor)) change = amount;
  }
  return change;
}

RankUpReward GetRankUpReward(int best, int rank) {
  const EveryonesTowerDatabase& tower = EveryonesTowerDatabase::Instance();
  const auto scaled = [&](const EveryonesTowerDatabase::ByBestFloor& amounts) {
    // Fractions are dropped: 25 at a scale of 1.5 pays 37.
    return static_cast<int>(tower.rewardScaleByRank.at(rank) * static_cast<float>(amounts.at(best)));
  };
  return {scaled(tower.numRewardGolds), scaled(tower.numRewardDiamonds)};
}

}  // namespace

TowerDayResult TowerDayResult::Of(int rank, int best) {
  // Clamped before the reward is worked out, because the new rank is also the index of its scale.
  const int next = std::clamp(rank + GetRankUpAmount(rank, best), 0, MAX_EVERYONES_TOWER_RANK - 1);
  return {.best = best, .prevRank = rank, .nextRank = next, .reward = GetRankUpReward(best, next)};
}

void TowerDayResult::Settle() const {
  SaveMainData& record = SaveData::Data();
  record.Golds().AddFree(reward.numGolds);
  record.Diamonds().AddFree(reward.numDiamonds);
  record.EveryonesTowerRank() = nextRank;
  ResetTowerDay();
}

bool IsTowerDayOver() {
  return SaveData::Data().EveryonesTowerStatus().updateDate < Parameters::DateTimeNowInt();
}

void ResetTowerDay() {
  EveryonesTowerStatus& day = SaveData::Data().EveryonesTowerStatus();
  day.todaysBest = day.todaysChallengeCount = 0;
  day.todaysChallengeCountByAds = MAX_DAILY_EVERYONES_TOWER_BY_ADS;
  // One reading of the clock serves both, so date and seed agree even at midnight.
  day.updateDate = day.todaysSeed = Parameters::DateTimeNowInt();
  day.yesterdaysSeed = day.todaysSeed - 1;
}

int FreeTowerPlaysLeft() {
  const int started = SaveData::Data().EveryonesTowerStatus().todaysChallengeCount;
  // BeginTowerPlay counts every play, so the count can pass the maximum; the clamp then gives 0
  // instead of a negative number.
  return MAX_EVERYONES_TOWER_CHALLENGE_NUM - std::clamp(started, 0, MAX_EVERYONES_TOWER_CHALLENGE_NUM);
}

}  // namespace Chainkeep
