/*
 * Builds the message database from the sheets named "texts" and then checks its contents. Import
 * gathers rows in one list and registers them together; Check later runs the tag processor over
 * the finished texts. RULE ties the two functions together.
 */
#include "content/table_rule.h"
#include "data/text/tag_processor.h"

namespace Chainkeep::Content {
namespace {

using Tova::MessageDatabase;

constexpr size_t NUM_COLUMNS = 3;

/// A sheet may write a line break as \n.
std::string WithLineBreaks(std::string cell) {
  // Each pass shortens the cell by one character, so restarting the search from the front still
  // ends.
  for (size_t at; (at = cell.find("\\n")) != std::string::npos;) cell.replace(at, 2, "\n");
  return cell;
}

MessageDatabase Import(const Sources& sources) {
  std::vector<std::vector<std::string>> rows;
  // Declared outside the sheet loop, so a key must be unique across the sheets, not just within
  // one.
  std::map<std::string, std::string> placeByKey;
  for (const Sheet& sheet : sources.ReadSheets("texts")) {
    if (sheet[0].cells != std::vector<std::string>{"key", "ja", "en"}) sheet[0].Fail("is not key,ja,en");
    for (const Row& row : sheet.RowsAfterHeader()) {
      if (row.Size() > NUM_COLUMNS) row.Fail("has too many cells; a text with a comma needs quotes");
      // Two empty languages pass, one alone doesn't. Testing the size first keeps the indexing
      // within the row.
      if (row.Size() < NUM_COLUMNS || row.cells[1].empty() != row.cells[2].empty())
        row.Fail("lacks a language");
      const auto [first, isNew] = placeByKey.emplace(row.cells[0], row.place);
      if (!isNew) row.Fail(fmt::format("the key \"{}\" is already at {}", first->first, first->second));
      rows.push_back({row.cells[0], WithLineBreaks(row.cells[1]), WithLineBreaks(row.cells[2])});
    }
  }
  MessageDatabase database;
  database.RegisterData(rows);
  return database;
}

void Check(const MessageDatabase& database, const Checker& check) {
  for (const Tova::TranslateText& text : database.translateTexts) {
    const Checker row = check.In("texts").In(text.key);
    const std::string both = TagProcessor().Process(text.jp + text.eng);
    // Processing has replaced the known tags, so an opening "#{" that remains belongs to none of
    // them.
    row.Require(both.find("#{") == std::string::npos, "has an unknown tag");
    row.Glyphs(both);
  }
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
