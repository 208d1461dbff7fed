/*
 * Takes the banned words from the first row of a sheet, one per cell, and refuses empty words and
 * words with a space.
 */
#include "content/table_rule.h"
#include "data/text/ng_word_database.h"

namespace Chainkeep::Content {
namespace {

const std::string SHEET = "tables/banned_words.csv";

NGWordDatabase Import(const Sources& sources) { return {.words = sources.ReadSheet(SHEET)[0].cells}; }

void Check(const NGWordDatabase& database, const Checker& check) {
  for (const std::string& word : database.words) {
    check.In(SHEET).Require(!word.empty(), "an empty word would ban every name");
    // A word with a space could never be found in a name whose spaces are gone.
    check.In(SHEET).In(word).Require(word.find(' ') == word.npos, "names are tested without their spaces");
  }
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
