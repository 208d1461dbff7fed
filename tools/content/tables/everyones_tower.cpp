/*
 * Builds the tower's single table from four sheets: rewards and leagues, gimmick sets, relic
 * groups and opponents' names. The main sheet has no header to go by, so the position of a row
 * decides what it fills. The check follows the same sheets and adds a test of the fighter counts,
 * which come from the parameters but must fit the fighters that can be drawn.
 */
#include "battle/engine/gimmicks/stage_gimmick_info_database.h"
#include "content/table_rule.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/relics/relic_database.h"
#include "dungeon/tower/everyones_tower_database.h"

namespace Chainkeep::Content {
namespace {

const std::string TOWER = "tables/tower/tower.csv", GIMMICKS = "tables/tower/gimmicks.csv",
                  RELIC_GROUPS = "tables/tower/relic_groups.csv", NAMES = "tables/tower/names.csv";
constexpr int SKY_ZONE = 6;
constexpr int NUM_START_CHOICES = 3;

// The rank comes first and the conditions follow in pairs: 2, 10, 3, 5, 1 gives rank 2 with the
// conditions {10, 3} and {5, 1}.
EveryonesTowerRankUpCondition ImportLeagueRow(const Row& values) {
  EveryonesTowerRankUpCondition row{.rank = values.Get<int>(0)};
  for (size_t i = 1; i < values.Size(); i += 2)
    row.conditions.push_back({values.Get<int>(i), values.Get<int>(i + 1)});
  return row;
}

// Rows are taken by number, so a row inserted into the sheet would shift all that follow. Row 0
// has a cell for each floor and row 4 one for each league row; the others are plain lists.
void RegisterData(const Sheet& sheet, EveryonesTowerDatabase& tower) {
  for (size_t floor = 0; floor < sheet[0].Size(); ++floor) {
    // One list of weights per floor serves normal, elite and boss rewards alike. CheckFloors
    // depends on this, as it looks only at the normal one.
    const std::vector<float> rates = sheet[0].SplitCell(floor).List<float>();
    tower.data.floorInfos.push_back({.normalCardAppearingRates = rates,
                                     .eliteCardAppearingRates = rates,
                                     .bossCardAppearingRates = rates});
  }
  sheet[1].ReadInto(tower.numRewardTickets);
  sheet[2].ReadInto(tower.rewardScaleByRank);
  sheet[3].ReadInto(tower.enemyScaleByRank);
  for (size_t i = 0; i < sheet[4].Size(); ++i)
    tower.rankupConditions.push_back(ImportLeagueRow(sheet[4].SplitCell(i)));
  sheet[5].ReadInto(tower.numRewardGolds);
  sheet[6].ReadInto(tower.numRewardDiamonds);
}

RelicConceptGroup ImportRelicGroup(const Row& row) {
  RelicConceptGroup group{.name = row.Get<std::string>(0)};
  for (size_t column = 1; column < row.Size(); ++column) {
    const Row entry = row.SplitCell(column);
    group.relicRates.push_back({entry.Get<ERelicKind>(0), entry.Get<float>(1)});
  }
  return group;
}

EveryonesTowerDatabase Import(const Sources& sources) {
  // Dungeons from the sheet are numbered from 0, so -1 cannot be mistaken for one of them.
  EveryonesTowerDatabase tower{.data = {.index = -1, .zone = SKY_ZONE, .iconSprites = {"dungeons/tower"}}};
  RegisterData(sources.ReadSheet(TOWER), tower);
  // Rows stay separate lists here, whereas the names below are joined into one.
  for (const Row& row : sources.ReadSheet(GIMMICKS).rows) tower.gimmicks.push_back(row.cells);
  for (const Row& row : sources.ReadSheet(RELIC_GROUPS).rows)
    tower.relicConceptGroups.push_back(ImportRelicGroup(row));
  for (const Row& row : sources.ReadSheet(NAMES).rows)
    std::ranges::copy(row.cells, std::back_inserter(tower.dummyNames));
  return tower;
}

void CheckFloors(const DungeonInfo& data, const Checker& sheet) {
  sheet.Sprite(data.iconSprites.front());
  sheet.Require(data.TotalFloor() == MAX_EVERYONES_TOWER_FLOOR, "needs card weights for each floor");
  for (int index = 0; const DungeonFloorInfo& floor : data.floorInfos) {
    const std::vector<float>& weights = floor.normalCardAppearingRates;
    // The length is tested before min and front, which need a list that is not empty. Later
    // weights may be 0, but the first, for the common rarity, may not.
    sheet.In(fmt::format("floor {}", index++))
        .Require(weights.size() == MAX_RARITY && std::ranges::min(weights) >= 0 && weights.front() > 0,
                 "needs a weight for each rarity, and the first above 0");
  }
}

void CheckLeague(std::span<const EveryonesTowerRankUpCondition> rows, const Checker& sheet) {
  sheet.Require(!rows.empty(), "needs a league row");
  for (int below = -1; const EveryonesTowerRankUpCondition& row : rows) {
    const Checker cell = sheet.In(fmt::format("league row {}", row.rank));
    // exchange returns the rank of the row before and stores this one for the next. Ranks must
    // rise strictly but may leave gaps: 0, 1, 3 passes, while 0, 2, 2 fails at the last. Starting
    // from -1 lets the first rank be 0.
    cell.Require(row.rank > std::exchange(below, row.rank), "is out of order");
    cell.Require(row.conditions.size() <= EveryonesTowerRankUpCondition::MAX_CONDITIONS,
                 "has too many conditions");
  }
}

void CheckGimmicks(const EveryonesTowerDatabase& tower, const Checker& sheet) {
  const auto known = Tova::LoadTable<StageGimmickInfoDatabase>();
  sheet.Require(!tower.gimmicks.empty(), "needs a row");
  // join walks through the names of all rows as if they were one list.
  for (const std::string& name : tower.gimmicks | std::views::join) {
    sheet.Require(std::ranges::count(known.infos, name, &StageGimmickInfo::name) > 0,
                  fmt::format("there is no gimmick set \"{}\"", name));
  }
}

void CheckRelicGroups(std::span<const RelicConceptGroup> groups, const Checker& sheet) {
  // SUIT_GROUP is an index, so the number of groups must be greater than it.
  sheet.Require(groups.size() > EveryonesTowerDatabase::SUIT_GROUP, "needs three groups");
  int startChoices = 0;
  for (size_t index = 0; index < groups.size(); ++index) {
    const Checker row = sheet.In(groups[index].name);
    for (const RelicRate& rate : groups[index].relicRates) {
      // Unknown and repeated relics are skipped before their data is fetched, and do not count as
      // choices.
      if (!row.Relic(rate.kind) || !row.Unique(EnumName(rate.kind))) continue;
      row.Require(rate.weight > 0, "has a weight that is not above 0");
      const RelicData& relic = RelicDatabase::Instance().Get(rate.kind);
      // Only groups before SUIT_GROUP supply start choices, and of their relics only common ones
      // that are not pending.
      if (index < EveryonesTowerDatabase::SUIT_GROUP && relic.rarity == 0 && !relic.isPending) ++startChoices;
    }
  }
  sheet.Require(startChoices >= NUM_START_CHOICES, "the first two groups need three common relics");
}

void CheckFighterCounts(const Checker& file) {
  // The position in the list is the rarity, so the first pair of limits is for rarity 0.
  for (int rarity = 0; const auto [min, max] : Parameters::Instance().everyonesTowerNumFighterKindsByRarity) {
    const auto isDrawn = [&](const FighterDataSource& kind) {
      return kind.rarity == rarity && !kind.isNoGacha;
    };
    // The upper limit may not exceed the kinds that can be drawn: 2 to 5 fails if only 4 kinds of
    // that rarity are left without those marked isNoGacha. Equal limits are allowed.
    file.Require(
        min >= 0 && min <= max && max <= std::ranges::count_if(FighterDatabase::Instance().fighters, isDrawn),
        fmt::format("the tower cannot draw {} to {} kinds of rarity {}", min, max, rarity));
    // Raised only at the end, because isDrawn refers to the variable itself and the message uses
    // it too.
    ++rarity;
  }
}

void Check(const EveryonesTowerDatabase& tower, const Checker& check) {
  CheckFloors(tower.data, check.In(TOWER));
  CheckLeague(tower.rankupConditions, check.In(TOWER));
  CheckGimmicks(tower, check.In(GIMMICKS));
  CheckRelicGroups(tower.relicConceptGroups, check.In(RELIC_GROUPS));
  // These limits stand in the parameters and not in a tower sheet, so mistakes are reported
  // against that file.
  CheckFighterCounts(check.In("tables/parameters.json"));
  const Checker names = check.In(NAMES);
  names.Require(tower.dummyNames.size() >= NUM_EVERYONES_TOWER_ENEMIES, "needs a name for each opponent");
  for (const std::string& name : tower.dummyNames) {
    names.Unique(name);
    // The names are shown as they are and not through a text key, so their characters are checked
    // directly.
    names.Glyphs(name);
  }
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
