/*
 * Reads the milestones, one per row, and checks that they stand in strictly ascending order, lie
 * on real floors and give no negative reward. The order of the sheet is kept, and each milestone's
 * index is its position there. Check takes the number of dungeons and their floors from
 * BasicDungeonDatabase.
 */
#include "content/table_rule.h"
#include "data/runs/dungeon_info.h"
#include "dungeon/milestones/dungeon_achivement_database.h"

namespace Chainkeep::Content {
namespace {

const std::string SHEET = "tables/milestones.csv";

DungeonAchivementDatabase Import(const Sources& sources) {
  DungeonAchivementDatabase database;
  for (const Row& row : sources.ReadSheet(SHEET).rows) {
    // One cell holds the whole reward: golds, gems, tickets and stamina, then any number of cards.
    // The parts 100, 5, 1, 0, archer0 give 100 golds, 5 gems, 1 ticket, no stamina and one card.
    const Row reward = row.SplitCell(2);
    database.data.push_back({.index = static_cast<int>(database.data.size()),
                             .dungeon = row.Get<int>(0),
                             .floor = row.Get<int>(1),
                             .golds = reward.Get<int>(0),
                             .gems = reward.Get<int>(1),
                             .ticket = reward.Get<int>(2),
                             .stamina = reward.Get<int>(3),
                             .cards = reward.List<EFighterKind>(4)});
  }
  return database;
}

void Check(const DungeonAchivementDatabase& database, const Checker& check) {
  const std::vector<DungeonInfo>& dungeons = BasicDungeonDatabase::Instance().dungeon;
  check.In(SHEET).Require(!database.data.empty(), "needs a milestone");
  // Lies below any place on a real dungeon, so the first row passes.
  std::pair previous{-1, -1};
  for (const DungeonAchivement& milestone : database.data) {
    const Checker row =
        check.In(SHEET).In(fmt::format("dungeon {} floor {}", milestone.dungeon, milestone.floor));
    // exchange hands back the place of the row before and stores this one for the next turn. The
    // comparison is strict, so a repeated place fails too.
    row.Require(std::exchange(previous, milestone.Place()) < milestone.Place(),
                "must come after the row before");
    const bool hasDungeon = milestone.dungeon >= 0 && milestone.dungeon < std::ssize(dungeons);
    // hasDungeon is tested first to keep the index in range. The last floor is excluded: a
    // TotalFloor of 10 allows floors 1 to 9.
    row.Require(
        hasDungeon && milestone.floor > 0 && milestone.floor < dungeons[milestone.dungeon].TotalFloor(),
        "is no floor of a dungeon");
    row.Require(std::min({milestone.golds, milestone.gems, milestone.ticket, milestone.stamina}) >= 0,
                "has a negative reward");
    for (const EFighterKind kind : milestone.cards) row.Fighter(kind);
  }
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
