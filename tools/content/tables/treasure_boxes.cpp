/*
 * Reads the treasure boxes from one CSV sheet and checks them at three levels. Check first looks
 * at each box alone, then at the kinds that must exist, and last at the prices of those sold in
 * the store. The lesson check also draws on the shared Parameters and FighterDatabase instances,
 * so their data must be in place before Check runs.
 */
#include "collection/boxes/treasure_box_database.h"
#include "content/table_rule.h"
#include "data/fighters/fighter_database.h"
#include "data/kinds/find_by_kind.h"
#include "data/parameters/parameters.h"

namespace Chainkeep::Content {
namespace {

const std::string SHEET = "tables/treasure_boxes.csv";

TreasureBoxDatabase Import(const Sources& sources) {
  return {.datas = sources.ReadSheet(SHEET).Records<TreasureBoxData>()};
}

void CheckBox(const TreasureBoxData& box, const Checker& row) {
  row.Text("trap_name_" + EnumName(box.kind));
  for (const std::string& sprite : {box.iconSprite, box.OpenSprite(), box.baitSprite}) row.Sprite(sprite);
  row.Require(box.rateLegend >= 0 && box.rateLegend <= 1, "its chance is 0..1, not a percentage");
  row.Require(box.Gold(-1) >= 0, "its gold is negative before the first dungeon is achieved");
  const bool isWhole =
      box.baseNumCards.size() == MAX_RARITY && box.increasingNumCardsAmount.size() == MAX_RARITY;
  // The loop below asks for a count at each rarity, so it runs only when both lists have the full
  // length.
  if (!row.Require(isWhole, "needs a count and an increase for each rarity")) return;
  for (int rarity = 0; rarity < MAX_RARITY; ++rarity) {
    row.Require(box.NumCards(rarity, -1) >= 0, "a count is negative before the first dungeon is achieved");
  }
}

/// The collection's lesson raises two fighters once each, on nothing but a new player's first two boxes.
void CheckLessonBoxes(const TreasureBoxData& normal, const Checker& row) {
  const Parameters& parameters = Parameters::Instance();
  const FighterDatabase& fighters = FighterDatabase::Instance();
  int gold = 2 * normal.Gold(-1);
  for (const EFighterKind kind : {EFighterKind::heavyWarrior0, EFighterKind::horse0}) {
    int cards = 0;
    for (const auto& lines : {parameters.firstTreasure, parameters.secondTreasure}) {
      // A kind may stand on several lines, so its counts are added up over both boxes.
      for (const TreasureCards& line : lines) cards += line.kind == kind ? line.count : 0;
    }
    const int rarity = fighters.Get(kind).rarity;
    const NeedAmountsForLevel& need = fighters.needAmountsForLevel.at(rarity);
    // Needs are looked up by the level to be reached, one above the level at which this rarity
    // starts.
    const int level = fighters.firstLevels.at(rarity) + 1;
    row.Require(cards >= need.cards.at(level), "the first two hold too few cards of " + EnumName(kind));
    // Both fighters draw on the same purse. With 100 gold a box, needs of 80 and 120 leave exactly
    // 0, which still passes.
    gold -= need.golds.at(level);
  }
  row.Require(gold >= 0, "two of them must pay for the lesson's two level-ups");
}

void Check(const TreasureBoxDatabase& database, const Checker& check) {
  const Checker sheet = check.In(SHEET);
  for (const TreasureBoxData& box : database.datas) {
    sheet.Unique(EnumName(box.kind));
    CheckBox(box, sheet.In(EnumName(box.kind)));
  }
  sheet.Require(FindByKind(database.datas, ETreasureBox::one), "needs the store's free box");
  const TreasureBoxData* normal = FindByKind(database.datas, ETreasureBox::normal);
  // The lesson check dereferences the box, so it is skipped when the sheet has none.
  if (sheet.Require(normal, "needs the ticket box")) CheckLessonBoxes(*normal, sheet.In("normal"));
  for (const ETreasureBox kind : Parameters::Instance().storeTreasureBoxDatas) {
    const TreasureBoxData* box = FindByKind(database.datas, kind);
    // A kind missing from the sheet fails here like one without a price, and the null test keeps
    // the price from being read.
    sheet.In(EnumName(kind)).Require(box && box->price > 0, "is sold in the store, and needs a price");
  }
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
