/*
 * Reads the rooms of a dungeon from table cells, finds its rooms and enemies by floor, makes enemy
 * decks and supplies the relics for rewards. Pending relics are looked up in RelicDatabase and
 * kept out in two ways: the relic lists drop them, while the first reward gives them no weight.
 */
#include "data/runs/dungeon_info.h"

#include "data/decks/deck_database.h"
#include "data/relics/relic_database.h"
#include "framework/collections/random_helpers.h"
#include "framework/core/message_database.h"
#include "framework/core/table.h"
#include "platform/storage/parse_number.h"

namespace Chainkeep {
namespace {

bool IsPending(const RelicRate& rate) { return RelicDatabase::Instance().Get(rate.kind).isPending; }

// Takes the list by value, so the erasing is done on a copy and the dungeon's own relics stay as
// they were loaded.
std::vector<RelicRate> WithoutPending(std::vector<RelicRate> rates) {
  std::erase_if(rates, IsPending);
  return rates;
}

}  // namespace

DungeonRoomBaseData DungeonRoomBaseData::FromCells(std::span<const std::string> cells) {
  const std::optional<EStageType> type = cells.empty() ? std::nullopt : ParseEnum<EStageType>(cells[0]);
  if (!type) throw std::invalid_argument("a room must begin with its type");
  DungeonRoomBaseData room{.stageType = *type};
  // Cells are cut from the front as they are read. For a battle room with the cells type, enemy,
  // gimmick, 0 and 2, the loop below sees only 0 and 2, which become nextRoomIndices.
  cells = cells.subspan(1);
  if (IsBattle(*type)) {
    if (cells.size() < 2) throw std::invalid_argument("a battle room needs an enemy and a gimmick set");
    room.enemyName = cells[0];
    room.gimmickName = cells[1];
    cells = cells.subspan(2);
  }
  for (const std::string& cell : cells) {
    const std::optional<int> lane = ParseNumber<int>(cell);
    if (!lane) throw std::invalid_argument(fmt::format("\"{}\" is not a lane", cell));
    room.nextRoomIndices.push_back(*lane);
  }
  return room;
}

ERelicKind FirstRewardCandidate::GetRandomRelic(Random& random) const {
  std::vector<float> weights;
  weights.reserve(relics.size());
  // A pending relic keeps its place with weight 0, because the index drawn from weights is used on
  // relics. Leaving it out would shift every later index.
  for (const RelicRate& rate : relics) weights.push_back(IsPending(rate) ? 0 : rate.weight);
  return relics[Tova::WAM(weights).SelectOne(random)].kind;
}

std::string DungeonInfo::Name() const { return Tova::GetText(fmt::format("dungeon_name_{}", index)); }

// index counts from 0 but is shown from 1, so dungeon 0 reads "1." before its name.
std::string DungeonInfo::NameWithIndex() const { return fmt::format("{}.{}", index + 1, Name()); }

const DungeonRoomBaseData* DungeonInfo::GetRoomData(int line, int floor) const {
  if (line < 0 || line >= NUM_ROOM_IN_FLOOR) return nullptr;
  // The array holds pointers to the lanes, not copies, so the returned room belongs to this
  // DungeonInfo and not to a temporary. It is indexed by line, which is why the range check comes
  // first.
  const auto& rooms = *std::array{&roomDataLeft, &roomDataCenter, &roomDataRight}[line];
  return floor >= 0 && floor < std::ssize(rooms) ? &rooms[floor] : nullptr;
}

std::string DungeonInfo::GetEnemyName(EStageType type, int floor) const {
  // at() throws for a floor outside the dungeon, even for a room type that has no enemy and would
  // give an empty name.
  const DungeonFloorInfo& info = floorInfos.at(floor);
  if (type == EStageType::normal) return info.normalEnemy;
  if (type == EStageType::elite) return info.eliteEnemy;
  return type == EStageType::boss ? info.bossEnemy : "";
}

Deck DungeonInfo::MakeEnemyDeck(std::string_view deckName, int floor) const {
  // A named deck returns before floor is used, so floor has to be valid only for a random deck.
  if (deckName != DeckDatabase::RANDOM_DECK_NAME) return DeckDatabase::Instance().FindDeck(deckName);
  const DungeonFloorInfo& info = floorInfos.at(floor);
  return DeckDatabase::MakeRandomDeck(fighters, info.enemyRandomDeckRates, info.enemyRandomDeckNumCards,
                                      info.enemyRandomDeckCardLevel, {}, info.enemyRandomDeckNumDoubleNumber);
}

std::vector<RelicRate> DungeonInfo::GetRelics() const { return WithoutPending(relics); }

std::vector<RelicRate> DungeonInfo::GetEliteRelics() const { return WithoutPending(eliteRelics); }

BasicDungeonDatabase BasicDungeonDatabase::Load() { return Tova::LoadTable<BasicDungeonDatabase>(); }

}  // namespace Chainkeep
