#include <benchmark/benchmark.h>

#include "data/decks/deck_database.h"
#include "data/save/record_codec.h"
#include "data/save/save_data.h"

namespace Chainkeep {
namespace {

constexpr int DUNGEON_FLOORS = 20;
constexpr int DECKS_IN_A_TOWER_RUN = 19;
constexpr int STARTING_CARDS = 10;

/// A deck that has grown by a card with two skills on every other floor.
Deck DeckOnFloor(int floor) {
  using enum EFighterKind;
  Deck deck =
      DeckDatabase::MakeRandomDeck(std::array{horse0, archer0, mage0}, std::array{1.f, 2.f},
                                   STARTING_CARDS + floor / 2, MAX_UNIT_LEVEL - 1, {9, 9, 9}, floor / 4);
  for (const CardPtr& card : deck.cards | std::views::drop(STARTING_CARDS)) {
    for (int skill = 0; skill < 2; ++skill) card->AddRandomCommonSkill(Random::Global(), 0);
  }
  return deck;
}

DungeonStatus RunOf(int lanes, int floors) {
  DungeonStatus run;
  run.playerStatus.deck = DeckOnFloor(floors);
  run.stageInfos.resize(lanes);
  for (std::vector<StageInfo>& lane : run.stageInfos) {
    for (int floor = 0; floor < floors; ++floor) lane.push_back({.deck = DeckOnFloor(floor)});
  }
  return run;
}

/// The whole save of a player who is in the last dungeon and in the tower. The files are in memory.
void SaveWrite(benchmark::State& state) {
  const World world(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
  const Log::Capture quiet([](ELogLevel level, std::string_view) { return level == ELogLevel::info; });
  SaveMainData& save = SaveData::Data();
  save.BasicDungeonStatus() = RunOf(NUM_ROOM_IN_FLOOR, DUNGEON_FLOORS);
  save.EveryonesTowerDungeonStatus() = RunOf(1, MAX_EVERYONES_TOWER_FLOOR);
  for (int floor = 0; floor < DECKS_IN_A_TOWER_RUN; ++floor)
    save.AddEveryonesTowerPlayerDataForSending(DeckOnFloor(floor));
  save.EveryonesTowerPlayerDatas().assign(NUM_EVERYONES_TOWER_ENEMIES,
                                          save.EveryonesTowerPlayerDataForSending());
  for ([[maybe_unused]] auto save : state) SaveData::SaveMain();
  state.counters["bytes"] = static_cast<double>(EncodeSave(save).size());
}
BENCHMARK(SaveWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Chainkeep
