/*
 * Builds the events from a sheet of kinds with named parameters, then checks their texts, pictures
 * and prices. Three kinds must have a row because rooms draw them.
 */
#include "content/table_rule.h"
#include "data/kinds/find_by_kind.h"
#include "dungeon/events/occurence_database.h"

namespace Chainkeep::Content {
namespace {

const std::string SHEET = "tables/events.csv";

OccurenceDatabase RegisterData(const Sources& sources) {
  OccurenceDatabase database;
  for (const Row& row : sources.ReadSheet(SHEET).rows) {
    OccurenceData& event = database.datas.emplace_back();
    event.kind = row.Get<EOccurenceKind>(0);
    // From the third cell on, names and values alternate; the second cell is not read. In a row of
    // 6 cells, 2 and 3 form one parameter, 4 and 5 the next. A name without a value after it is
    // not taken in.
    for (size_t cell = 2; cell + 1 < row.Size(); cell += 2) {
      event.parameters.push_back({row.Get<std::string>(cell), row.Get<float>(cell + 1)});
    }
  }
  return database;
}

void Check(const OccurenceDatabase& database, const Checker& check) {
  using enum EOccurenceKind;
  const Checker sheet = check.In(SHEET);
  // Import does not set the two chest sprites, so these are the defaults of OccurenceDatabase.
  sheet.Sprite(database.chestOpenSprite);
  sheet.Sprite(database.chestCloseSprite);
  for (const EOccurenceKind kind : {changeNumber, changeSkills, relicBox}) {
    sheet.In(EnumName(kind)).Require(FindByKind(database.datas, kind), "is drawn by rooms, and needs a row");
  }
  for (const OccurenceData& event : database.datas) {
    sheet.Unique(EnumName(event.kind));
    const Checker row = sheet.In(EnumName(event.kind));
    row.Sprite(event.Picture());
    for (const std::string& key : {event.TitleKey(), event.SpeechKey(false), event.SpeechKey(true)})
      row.Text(key);
    const bool isPriced = event.kind == addSkill || event.kind == addNumber || event.kind == getRelic;
    // Works both ways: the three priced kinds must give a price above 0 for the sample argument
    // 100, and all others must not.
    row.Require(isPriced == (event.Price(100) > 0), isPriced ? "needs a price" : "takes no price");
  }
}

const TableRule RULE(RegisterData, Check);

}  // namespace
}  // namespace Chainkeep::Content
