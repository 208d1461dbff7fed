#include "content/dungeon_fighters.h"
#include "content/table_rule.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/runs/dungeon_info.h"

namespace Chainkeep::Content {
namespace {

BasicDungeonDatabase Import(const Sources& sources) {
  BasicDungeonDatabase database{.comingSoonSprite = "dungeons/coming_soon"};
  for (const std::vector<EFighterKind>& fighters : ImportDungeonFighters(sources)) {
    database.dungeon.push_back({.index = static_cast<int>(database.dungeon.size()), .fighters = fighters});
  }
  return database;
}

void CheckFighters(const DungeonInfo& dungeon, const Checker& row) {
  for (const EFighterKind kind : dungeon.fighters) {
    if (!row.Fighter(kind) || !row.Unique(EnumName(kind))) return;
  }
  const auto isOwnedFromTheStart = [](EFighterKind kind) {
    return std::ranges::count(Parameters::Instance().defaultUnlockedFighters, kind) > 0;
  };
  const auto commons = FighterDatabase::Instance().FindRarityFighters(dungeon.fighters, 0, false);
  row.Require(std::ranges::any_of(commons, isOwnedFromTheStart),
              "needs a common kind that every player owns");
}

void Check(const BasicDungeonDatabase& database, const Checker& check) {
  const Checker sheet = check.In("tables/dungeon_fighters.csv");
  sheet.Require(database.dungeon.size() == MAX_DUNGEON, "needs one row for each dungeon");
  sheet.Sprite(database.comingSoonSprite);
  for (const DungeonInfo& dungeon : database.dungeon) {
    CheckFighters(dungeon, sheet.In(fmt::format("dungeon {}", dungeon.index)));
  }
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
