/*
 * Loads the word table and looks for its words as plain substrings; an empty word would match
 * every text.
 */
#include "data/text/ng_word_database.h"

#include "framework/core/table.h"

namespace Chainkeep {

NGWordDatabase NGWordDatabase::Load() { return Tova::LoadTable<NGWordDatabase>(); }

bool NGWordDatabase::IsContainsNGWords(std::string_view text) const {
  return std::ranges::any_of(words, [&](const std::string& word) { return text.find(word) != text.npos; });
}

}  // namespace Chainkeep
