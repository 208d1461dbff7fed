/*
 * Assembles the dungeons from a main sheet, a shared list of fighter pools, and a folder of
 * floors, map and relics for each dungeon. The check takes the dungeons one by one, from heading,
 * fighters and relics to floors and map, and loads the enemy and gimmick tables once for all of
 * them. Map checks also collect the gimmick sets in use, which are compared with the lesson sets
 * after the last dungeon.
 */
#include "battle/engine/enemies/enemy_database.h"
#include "battle/engine/gimmicks/stage_gimmick_info_database.h"
#include "content/dungeon_fighters.h"
#include "content/table_rule.h"
#include "data/decks/deck_database.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/relics/relic_database.h"
#include "data/runs/dungeon_info.h"

namespace Chainkeep::Content {
namespace {

const std::string SHEET = "tables/dungeons.csv";
/// The floors of the first dungeon on which a lesson is given: in the battle, or with its reward.
constexpr std::array LESSON_FLOORS{1, 2, 3, 4, FIGHTER_TUTORIAL_FLOOR};
// Floors whose lesson needs an enemy that sends waves. This list and the next are consulted only
// for floors that are in LESSON_FLOORS as well, so a floor added here alone gets no check.
constexpr std::array WAVE_LESSON_FLOORS{1, FIGHTER_TUTORIAL_FLOOR};
constexpr std::array BATTLE_LESSON_FLOORS{1, BATTLE_RELIC_TUTORIAL_FLOOR, FIGHTER_TUTORIAL_FLOOR};
// Gimmick sets that teach something themselves. They must not meet a floor of BATTLE_LESSON_FLOORS
// in the first dungeon, yet each must be named by some room.
constexpr std::array LESSON_GIMMICKS{StageGimmickInfoDatabase::WALL_TUTORIAL,
                                     StageGimmickInfoDatabase::MANA_POD_TUTORIAL,
                                     StageGimmickInfoDatabase::CARDBOARD_TUTORIAL};

bool Contains(const auto& range, const auto& value) {
  return std::ranges::find(range, value) != std::end(range);
}

// Uses dungeon.index, so that must be set first. Index 2 and "map" give "tables/dungeon2/map.csv".
std::string SheetOf(const DungeonInfo& dungeon, std::string_view name) {
  return fmt::format("tables/dungeon{}/{}.csv", dungeon.index, name);
}

DungeonRoomBaseData ImportRoom(const Row& row, size_t column) {
  try {
    // The parts of a cell are separated by spaces. A part that FromCells refuses is reported
    // through the row, so that the message can tell where it stands; this relies on Fail not
    // returning, as no room follows it.
    return DungeonRoomBaseData::FromCells(row.SplitCell(column, ' ').cells);
  } catch (const std::invalid_argument& error) {
    row.Fail(error.what());
  }
}

/// The sheet has the top floor first, as the player sees it.
void ImportMap(const Sheet& sheet, DungeonInfo& dungeon) {
  for (const Row& row : sheet.RowsAfterHeader() | std::views::reverse) {
    // A room's floor is its position in the list, so the number in the first column must match the
    // floors read so far. With three floors the rows read 2, 1, 0 from the top and are taken as 0,
    // 1, 2.
    if (row.Get<int>(0) != std::ssize(dungeon.roomDataLeft)) row.Fail("is out of order");
    dungeon.roomDataLeft.push_back(ImportRoom(row, 1));
    dungeon.roomDataCenter.push_back(ImportRoom(row, 2));
    dungeon.roomDataRight.push_back(ImportRoom(row, 3));
  }
}

void ImportRelics(const Sheet& sheet, DungeonInfo& dungeon) {
  // The order is that of the sheet's columns after the relic's name: column 1 is normal, 2 elite,
  // 3 the first reward.
  const std::array tables{&dungeon.relics, &dungeon.eliteRelics, &dungeon.firstRewardCandidates.relics};
  for (const Row& row : sheet.RowsAfterHeader()) {
    for (size_t table = 0; table < tables.size(); ++table) {
      const auto weight = row.Get<float>(table + 1);
      if (weight < 0) row.Fail("has a negative weight");
      // A weight of 0 keeps the relic out of that table. The weights 2, 0, 1 enter it in the
      // normal and first-reward tables only.
      if (weight > 0) tables[table]->push_back({row.Get<ERelicKind>(0), weight});
    }
  }
}

BasicDungeonDatabase Import(const Sources& sources) {
  BasicDungeonDatabase database{.dungeon = sources.ReadSheet(SHEET).Records<DungeonInfo>(),
                                .comingSoonSprite = "dungeons/coming_soon"};
  const std::vector<std::vector<EFighterKind>> pools = ImportDungeonFighters(sources);
  for (size_t index = 0; index < database.dungeon.size(); ++index) {
    DungeonInfo& dungeon = database.dungeon[index];
    // Comes before the sheets below are read, because their paths are made from the index.
    dungeon.index = static_cast<int>(index);
    // The pools are matched to dungeons by position. A dungeon beyond the last pool keeps the list
    // it already has.
    if (index < pools.size()) dungeon.fighters = pools[index];
    dungeon.floorInfos = sources.ReadSheet(SheetOf(dungeon, "floors")).Records<DungeonFloorInfo>();
    ImportMap(sources.ReadSheet(SheetOf(dungeon, "map")), dungeon);
    ImportRelics(sources.ReadSheet(SheetOf(dungeon, "relics")), dungeon);
  }
  return database;
}

/// The tables of the battle that rooms refer to.
struct BattleTables {
  // Returns null for an unknown name. The pointer leads into `enemies` and is valid only as long
  // as this object lives.
  const EnemyData* FindEnemy(std::string_view name) const {
    const auto found = std::ranges::find(enemies.enemies, name, &EnemyData::name);
    return found == enemies.enemies.end() ? nullptr : &*found;
  }

  void CheckEnemy(std::string_view name, const Checker& row) const {
    const EnemyData* enemy = FindEnemy(name);
    // Reports and stops here, since the deck name below is read through the pointer.
    if (!row.Require(enemy, fmt::format("there is no enemy \"{}\"", name))) return;
    // The random deck's name is a marker and not the name of a template, so it is not looked up
    // among the decks.
    if (enemy->deckName != DeckDatabase::RANDOM_DECK_NAME) row.Deck(enemy->deckName);
  }

  void CheckGimmicks(std::string_view name, const Checker& row) const {
    row.Require(Contains(gimmicks.infos | std::views::transform(&StageGimmickInfo::name), name),
                fmt::format("there is no gimmick set \"{}\"", name));
  }

  EnemyDatabase enemies = Tova::LoadTable<EnemyDatabase>();
  StageGimmickInfoDatabase gimmicks = Tova::LoadTable<StageGimmickInfoDatabase>();
};

void CheckFighters(const DungeonInfo& dungeon, const Checker& row) {
  for (const EFighterKind kind : dungeon.fighters) {
    // Stops at the first unknown or repeated kind, so the search by rarity below sees only kinds
    // that passed.
    if (!row.Fighter(kind) || !row.Unique(EnumName(kind))) return;
  }
  const auto isOwnedFromTheStart = [](EFighterKind kind) {
    return Contains(Parameters::Instance().defaultUnlockedFighters, kind);
  };
  // Rarity 0 is the common one. A single kind that is both in this pool and unlocked by default is
  // enough.
  const auto commons = FighterDatabase::Instance().FindRarityFighters(dungeon.fighters, 0, false);
  row.Require(std::ranges::any_of(commons, isOwnedFromTheStart),
              "needs a common kind that every player owns");
}

void CheckRelics(const DungeonInfo& dungeon, const Checker& sheet) {
  const auto requireDrawable = [&](std::string_view table, std::span<const RelicRate> rates, int count) {
    const Checker column = sheet.In(table);
    const auto isDrawable = [&](const RelicRate& rate) {
      // The order matters: a relic's data is fetched only once its kind is known. A repeated relic
      // is reported and not counted again; a pending one is just not counted. A new relic, its
      // repeat and a pending one therefore count as 1, too few where 2 are needed.
      return column.Relic(rate.kind) && column.Unique(EnumName(rate.kind)) &&
             !RelicDatabase::Instance().Get(rate.kind).isPending;
    };
    // count_if visits the whole list, so unknown and repeated relics are reported even after
    // enough good ones were found.
    column.Require(std::ranges::count_if(rates, isDrawable) >= count, fmt::format("needs {} relics", count));
  };
  requireDrawable("normal", dungeon.relics, 2);
  requireDrawable("elite", dungeon.eliteRelics, 2);
  requireDrawable("first", dungeon.firstRewardCandidates.relics, 3);
}

/// The weights from `first` on are by rarity.
void CheckRarities(const DungeonInfo& dungeon, std::span<const float> weights, size_t first,
                   const Checker& row) {
  // Leaves on a wrong length, because the loop below indexes the list by rarity and min and max
  // need at least one element.
  if (!row.Require(weights.size() == first + MAX_RARITY, "has a list of weights of the wrong length")) return;
  row.Require(std::ranges::min(weights) >= 0 && std::ranges::max(weights) > 0,
              "has weights that draw nothing");
  for (int rarity = 0; rarity < MAX_RARITY; ++rarity) {
    const bool hasKind =
        !FighterDatabase::Instance().FindRarityFighters(dungeon.fighters, rarity, false).empty();
    // A weight above 0 on a rarity without kinds could choose an empty group. With the weights 5,
    // 3, 0 and no kind of rarity 1, the 3 is reported.
    row.Require(hasKind || weights[first + rarity] == 0,
                fmt::format("weighs rarity {}, which has no kind", rarity));
  }
}

void CheckFloor(const DungeonInfo& dungeon, const DungeonFloorInfo& floor, const BattleTables& tables,
                const Checker& row) {
  for (const std::string& enemy : {floor.normalEnemy, floor.eliteEnemy, floor.bossEnemy})
    tables.CheckEnemy(enemy, row);
  CheckRarities(dungeon, floor.normalCardAppearingRates, 0, row);
  CheckRarities(dungeon, floor.eliteCardAppearingRates, 0, row);
  CheckRarities(dungeon, floor.bossCardAppearingRates, 0, row);
  // This list has one more weight in front of those by rarity, hence the 1. That weight may not be
  // negative either, but is tied to no rarity.
  CheckRarities(dungeon, floor.enemyRandomDeckRates, 1, row);
  row.Require(floor.enemyRandomDeckNumCards >= MIN_DECK_CARDS, "makes too small a random deck");
  row.CardLevel(floor.enemyRandomDeckCardLevel);
  row.Require(floor.ticketRewards >= 0, "has negative tickets");
}

// Null counts as no room, so the result of GetRoomData can be passed in without a test.
bool IsRoom(const DungeonRoomBaseData* room) { return room && room->stageType != EStageType::none; }

// Looks through all lanes one floor down for a room that leads to this lane. CheckPlace asks this
// of each room but the start, so the single steps add up to the whole way.
bool IsReachable(const DungeonInfo& dungeon, int lane, int floor) {
  return std::ranges::any_of(std::views::iota(0, NUM_ROOM_IN_FLOOR), [&](int from) {
    const DungeonRoomBaseData* below = dungeon.GetRoomData(from, floor - 1);
    return IsRoom(below) && Contains(below->nextRoomIndices, lane);
  });
}

void CheckPlace(const DungeonInfo& dungeon, int lane, int floor, const Checker& cell) {
  using enum EStageType;
  const DungeonRoomBaseData& room = *dungeon.GetRoomData(lane, floor);
  const bool isTop = floor == dungeon.TotalFloor() - 1;
  // Comparing two truths tests both directions: a start elsewhere fails, and so does anything else
  // in the start's place. It must come before the return for empty places, or a missing start
  // would go unnoticed.
  cell.Require((room.stageType == start) == (floor == 0 && lane == CENTER_ROOM_INDEX),
               "the start is lane 1 of floor 0");
  if (room.stageType == none) return;
  cell.Require(room.stageType != shop, "there are no shops");
  // Only rooms get this far, so a lane of the top floor may be empty, but a room there must be a
  // boss.
  cell.Require((room.stageType == boss) == isTop, "the top floor, and only that, holds bosses");
  cell.Require(room.stageType == start || IsReachable(dungeon, lane, floor), "no room leads here");
  // Together with the loop below this carries a way upwards: the start must lead to a room, that
  // room to another, and so on to the top floor.
  cell.Require(isTop || !room.nextRoomIndices.empty(), "leads nowhere");
  for (const int next : room.nextRoomIndices) {
    cell.Require(IsRoom(dungeon.GetRoomData(next, floor + 1)),
                 fmt::format("leads to lane {}, which has no room", next));
  }
}

void CheckLessonRoom(const DungeonInfo& dungeon, const DungeonRoomBaseData& room, int floor,
                     const BattleTables& tables, const Checker& cell) {
  // The order keeps floors without a lesson silent, as Require is reached only for lesson floors.
  // There, a room that is no battle is reported and gets no further lesson checks.
  if (!Contains(LESSON_FLOORS, floor) ||
      !cell.Require(IsBattle(room.stageType), "a lesson needs a battle here"))
    return;
  const EnemyData* enemy = tables.FindEnemy(room.enemyName);
  // An unknown enemy is null and fails here too, next to the message from CheckEnemy.
  cell.Require(!Contains(WAVE_LESSON_FLOORS, floor) || (enemy && enemy->aiName == EnemyData::WAVES_AI),
               "a lesson needs waves here");
  // A random room draws from the dungeon's own sets, which may hold a lesson too.
  const auto isLesson = [](std::string_view name) { return Contains(LESSON_GIMMICKS, name); };
  const bool mayBeLesson = room.gimmickName == "random" ? std::ranges::any_of(dungeon.gimmicks, isLesson)
                                                        : isLesson(room.gimmickName);
  // On floor 1, for example, a random room fails as soon as one of the dungeon's own sets is a
  // lesson, even if others are not.
  cell.Require(!Contains(BATTLE_LESSON_FLOORS, floor) || !mayBeLesson, "this floor has a lesson of its own");
}

/// Adds the gimmick sets that its rooms name to `gimmicksInUse`.
void CheckMap(const DungeonInfo& dungeon, const BattleTables& tables, const Checker& sheet,
              std::vector<std::string>& gimmicksInUse) {
  const int floors = dungeon.TotalFloor();
  // Testing the left lane is enough, since ImportMap adds to all three lanes at once. Without this
  // return the loop could dereference rooms that the map does not have.
  if (!sheet.Require(std::ssize(dungeon.roomDataLeft) == floors, "needs as many rows as floors.csv")) return;
  // Two floors are the least, because the start on floor 0 and the bosses on the top floor cannot
  // share one.
  sheet.Require(floors >= 2 && floors <= MAX_EVERYONES_TOWER_FLOOR, "has too few or too many floors");
  for (int floor = 0; floor < floors; ++floor) {
    for (int lane = 0; lane < NUM_ROOM_IN_FLOOR; ++lane) {
      const Checker cell = sheet.In(fmt::format("floor {} lane {}", floor, lane));
      const DungeonRoomBaseData& room = *dungeon.GetRoomData(lane, floor);
      CheckPlace(dungeon, lane, floor, cell);
      if (dungeon.index == 0 && IsRoom(&room)) CheckLessonRoom(dungeon, room, floor, tables, cell);
      if (!IsBattle(room.stageType)) continue;
      tables.CheckEnemy(room.enemyName, cell);
      // "random" asks for a draw from the dungeon's own sets, which CheckHeading has looked up, so
      // it is not a name to search for.
      if (room.gimmickName != "random") tables.CheckGimmicks(room.gimmickName, cell);
      gimmicksInUse.push_back(room.gimmickName);
    }
  }
}

void CheckHeading(const DungeonInfo& dungeon, const BattleTables& tables, const Checker& row) {
  row.Text(fmt::format("dungeon_name_{}", dungeon.index));
  row.Text(fmt::format("dungeon_zone_{}", dungeon.zone));
  row.Sprite(fmt::format("fields/zone{}/map_lair", dungeon.zone));
  row.Require(!dungeon.iconSprites.empty() && !dungeon.gimmicks.empty(), "needs an icon and a gimmick set");
  for (const std::string& sprite : dungeon.iconSprites) row.Sprite(sprite);
  for (const std::string& name : dungeon.gimmicks) tables.CheckGimmicks(name, row);
}

void Check(const BasicDungeonDatabase& database, const Checker& check) {
  const BattleTables tables;
  const Checker sheet = check.In(SHEET);
  sheet.Require(database.dungeon.size() == MAX_DUNGEON, "needs one row for each dungeon");
  sheet.Sprite(database.comingSoonSprite);
  // Shared by all dungeons, so a lesson set may be used in any of them.
  std::vector<std::string> gimmicksInUse;
  for (const DungeonInfo& dungeon : database.dungeon) {
    const std::string name = fmt::format("dungeon {}", dungeon.index);
    CheckHeading(dungeon, tables, sheet.In(name));
    CheckFighters(dungeon, check.In("tables/dungeon_fighters.csv").In(name));
    CheckRelics(dungeon, check.In(SheetOf(dungeon, "relics")));
    for (int floor = 0; floor < dungeon.TotalFloor(); ++floor) {
      CheckFloor(dungeon, dungeon.floorInfos[floor], tables,
                 check.In(SheetOf(dungeon, "floors")).In(fmt::format("floor {}", floor)));
    }
    CheckMap(dungeon, tables, check.In(SheetOf(dungeon, "map")), gimmicksInUse);
  }
  // Only sets that a room names directly are found here. One that can merely be drawn by a random
  // room does not count as used.
  for (const std::string_view name : LESSON_GIMMICKS) {
    sheet.Require(Contains(gimmicksInUse, name), fmt::format("no room has the gimmick set \"{}\"", name));
  }
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
