/*
 * Loads the sets of stage gimmicks from JSON and checks where each gimmick stands and what the
 * boxes contain. Placements are tested one at a time within their set; after that, the sets that
 * the game looks up by name must exist and be large enough. The number of lanes comes from
 * Parameters, so a change there can make a set fail here.
 */
#include "battle/engine/find_by_name.h"
#include "battle/engine/gimmicks/stage_gimmick_info_database.h"
#include "content/table_rule.h"
#include "data/parameters/parameters.h"

namespace Chainkeep::Content {
namespace {

using Database = StageGimmickInfoDatabase;
const std::string FILE_NAME = "tables/stage_gimmicks.json";

Database Import(const Sources& sources) { return sources.ReadJson<Database>(FILE_NAME); }

void CheckPlacement(const GimmickPlacement& gimmick, const Checker& row) {
  row.Require(std::ranges::count(GimmickPlacement::GIMMICK_CANDIDATES, gimmick.kind),
              "places what is no gimmick");
  row.Require(gimmick.line >= 0 && gimmick.line < Parameters::Instance().numBattleLine &&
                  gimmick.zPosIndex >= 0 && gimmick.zPosIndex < Field::NUM_GIMMICK_DEPTHS,
              "places a gimmick outside the lanes");
  // The position serves as the key, so two gimmicks of a set cannot share a place.
  row.Unique(fmt::format("lane {}, depth {}", gimmick.line, gimmick.zPosIndex));
  // Only a box goes on from here, as its parameters list what is inside.
  if (gimmick.kind != EFighterKind::cardboard0) return;
  row.Require(!gimmick.parameters.empty(), "has an empty box");
  for (const auto piece : std::views::split(gimmick.parameters, ',')) {
    // Letter case does not matter, so "Archer0,horse0" names two kinds. A piece that cannot be
    // parsed becomes none and goes to the same check.
    row.Fighter(ParseEnum<EFighterKind>({piece.begin(), piece.end()}, ELetterCase::ignored)
                    .value_or(EFighterKind::none));
  }
}

bool AreNeighbours(const GimmickPlacement& a, const GimmickPlacement& b) {
  // True for places one step apart along a lane or across lanes. Lane 0, depth 1 and lane 0, depth
  // 2 give 1; a diagonal gives 2 and the same place gives 0, so neither counts.
  return std::abs(a.line - b.line) + std::abs(a.zPosIndex - b.zPosIndex) == 1;
}

void Check(const Database& database, const Checker& check) {
  const Checker file = check.In(FILE_NAME);
  for (const StageGimmickInfo& set : database.infos) {
    file.Unique(set.name);
    for (const GimmickPlacement& gimmick : set.gimmicks) CheckPlacement(gimmick, file.In(set.name));
  }
  // Returns whether the rule held, which the wall lesson below uses. The null test comes first,
  // since a set that is not found has no gimmicks to count.
  const auto require = [&](std::string_view name, size_t count) {
    const StageGimmickInfo* set = FindByName(database.infos, name);
    return file.In(name).Require(set && set->gimmicks.size() >= count,
                                 fmt::format("must exist, with {} gimmicks", count));
  };
  // A count of 0 asks only that the set exists.
  require(Database::EMPTY_SET, 0);
  require(Database::MANA_POD_TUTORIAL, 1);
  require(Database::CARDBOARD_TUTORIAL, 1);
  // Without this return, the lines below could read a set that does not exist, or a fourth wall
  // that is not there.
  if (!require(Database::WALL_TUTORIAL, 4)) return;
  const auto& walls = FindByName(database.infos, Database::WALL_TUTORIAL)->gimmicks;
  file.In(Database::WALL_TUTORIAL)
      .Require(AreNeighbours(walls[0], walls[1]) && AreNeighbours(walls[2], walls[3]),
               "the lesson highlights its first four walls as two pairs");
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
