/*
 * Provides a full set of opponents for the tower from the records of other players, and invents
 * runs where these are too few. The invented ones share a single simulated collection and differ
 * in their decks, relics, length and name. Real and invented runs are then mixed in a random
 * order.
 */
#include "dungeon/tower/tower_opponents.h"

#include <map>
#include <set>

#include "data/parameters/parameters.h"
#include "dungeon/tower/everyones_tower_database.h"
#include "dungeon/tower/random_deck_creator.h"
#include "framework/collections/random_helpers.h"

namespace Chainkeep {
namespace {

constexpr int RANKS_PER_DUNGEON = 3;
constexpr int BOXES_AT_RANK_0 = 3;
/// One for each won battle of a completed run, but for the boss.
constexpr int MAX_DECKS = NUM_EVERYONES_TOWER_ENEMIES - 1;
constexpr float MAX_ORDER_KEY = 100;

RandomDeckCreator::Collection CollectionAtRank(int rank) {
  // Ranks 0 to 5 come out at dungeon 0 and rank 7 at dungeon 1. Below rank 3 the number of boxes,
  // 3 to 5, makes the difference.
  const int achievedDungeon = std::clamp((rank - RANKS_PER_DUNGEON) / RANKS_PER_DUNGEON, 0, MAX_DUNGEON - 1);
  const int numGacha = rank < RANKS_PER_DUNGEON
                           ? BOXES_AT_RANK_0 + rank
                           : BasicDungeonDatabase::Instance().dungeon.at(achievedDungeon).virtualNumGacha;
  return RandomDeckCreator::GenerateFighterLevelDataAndGold(achievedDungeon, numGacha);
}

}  // namespace

TowerOpponents CreateDummyEveryonesTowerEnemyData(int seed, int rank, int size) {
  const EveryonesTowerDatabase& tower = EveryonesTowerDatabase::Instance();
  const DungeonInfo info = tower.CreateDungeonInfo(seed);
  auto [levels, golds] = CollectionAtRank(rank);
  SkillReinforcements reinforcements{};
  const int playerLevel = RandomDeckCreator::ImitateFighterLevelUp(levels, reinforcements, golds);
  const int numCarryOn = Parameters::Instance().GetNumCarryOnCards(playerLevel);
  std::vector<std::string> names = tower.dummyNames;
  Tova::Shuffle(names);

  TowerOpponents runs;
  for (int i = 0; i < size; ++i) {
    // `size` must not exceed the number of dummy names, or at() throws.
    EveryonesTowerEnemyData run{.rank = rank, .name = names.at(i)};
    const int numDecks = Random::Global().Next(1, MAX_DECKS + 1);
    for (int floor = 0; floor < numDecks; ++floor) {
      auto state =
          RandomDeckCreator::GenerateRandomFloorState(levels, reinforcements, numCarryOn, info, floor);
      run.decks.push_back(std::move(state.deck));
      // Each floor is simulated from the start, so the decks do not grow out of each other. The
      // relics are overwritten each time, and those of the last floor remain.
      run.relics = std::move(state.relics);
    }
    runs.push_back(std::move(run));
  }
  std::ranges::stable_sort(runs, {}, &EveryonesTowerEnemyData::MaxFloor);
  return runs;
}

TowerOpponents ChooseOpponents(TowerOpponents records, std::string_view playerId, int rank, int seed) {
  Random& random = Random::Global() = Random(seed);
  // Runs without a deck must go, since Seat takes a deck from every opponent. They go before the
  // duplicates, so that an empty record cannot displace a playable one of the same owner.
  std::erase_if(records, [&](const auto& record) { return record.decks.empty() || record.guid == playerId; });
  // A run sent again after its answer was lost is stored twice; the first found is the latest.
  std::set<std::string> owners;
  std::erase_if(records, [&](const auto& record) {
    // Records without an owner's id cannot be told apart and are all kept.
    return !record.guid.empty() && !owners.insert(record.guid).second;
  });
  if (const int missing = NUM_EVERYONES_TOWER_ENEMIES - static_cast<int>(records.size()); missing > 0) {
    TowerOpponents all = CreateDummyEveryonesTowerEnemyData(seed, rank, missing);
    std::ranges::move(records, std::back_inserter(all));
    records = std::move(all);
  }

  // Sorting by random keys shuffles the runs, and if there are too many, chance decides which are
  // left out. A multimap keeps two runs that draw the same key, where a map would lose one.
  std::multimap<float, EveryonesTowerEnemyData> byKey;
  for (EveryonesTowerEnemyData& record : records)
    byKey.emplace(random.Range(0, MAX_ORDER_KEY), std::move(record));
  TowerOpponents chosen;
  for (auto& [key, record] : byKey | std::views::take(NUM_EVERYONES_TOWER_ENEMIES))
    chosen.push_back(std::move(record));
  return chosen;
}

}  // namespace Chainkeep
