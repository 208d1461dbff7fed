/*
 * Turns the flat relic sheet into the relic database and checks it. Each row is first read as a
 * RelicRow and then reshaped into RelicData, where the single parameter becomes a list of none or
 * one. Check goes through the enum to find relics without a row, then through the relics to test
 * their values, sprites and texts.
 */
#include "content/table_rule.h"
#include "data/relics/relic_database.h"

namespace Chainkeep::Content {
namespace {

const std::string SHEET = "tables/relics.csv";

/// Every relic so far has at most one parameter, so the sheet is flat.
struct RelicRow {
  ERelicKind kind = ERelicKind::none;
  int rarity = 0;
  int maxLevel = 0;
  std::string parameter;
  float value = 0;
  std::string unit;
  bool isPending = false;
};
CHAINKEEP_RECORD(RelicRow, kind, rarity, maxLevel, parameter, value, unit, isPending)

RelicDatabase Import(const Sources& sources) {
  RelicDatabase database;
  for (const RelicRow& row : sources.ReadSheet(SHEET).Records<RelicRow>()) {
    // The sprite is not in the sheet but follows from the name of the kind, and sortIndex is the
    // position of the row, so moving a row changes the order.
    RelicData relic{.kind = row.kind,
                    .rarity = row.rarity,
                    .maxLevel = row.maxLevel,
                    .sprite = "relics/" + EnumName(row.kind),
                    .isPending = row.isPending,
                    .sortIndex = static_cast<int>(database.relics.size())};
    // Without a parameter name the list stays empty, and the row's value and unit are dropped.
    if (!row.parameter.empty()) relic.parameters.push_back({row.parameter, row.value, row.unit});
    database.relics.push_back(std::move(relic));
  }
  return database;
}

void Check(const RelicDatabase& database, const Checker& check) {
  // Stops at the first value that is no enumerator, so the kinds must be numbered from 1 without
  // gaps.
  for (auto kind = ERelicKind{1}; IsEnumerator(kind); kind = ERelicKind{static_cast<int>(kind) + 1}) {
    check.In(SHEET).Relic(kind);
  }
  for (const RelicData& relic : database.relics) {
    const std::string name = EnumName(relic.kind);
    check.In(SHEET).Unique(name);
    const Checker row = check.In(SHEET).In(name);
    row.Rarity(relic.rarity);
    row.Require(relic.maxLevel > 0, "needs a maxLevel");
    // Only continueComboOnDiscarding may go without a parameter.
    row.Require(!relic.parameters.empty() || relic.kind == ERelicKind::continueComboOnDiscarding,
                "needs a parameter");
    row.Sprite(relic.sprite);
    row.Text("relic_name_" + name);
    row.Text("relic_" + name);
    for (const RelicDataParam& parameter : relic.parameters) row.Text(parameter.unit);
  }
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
