#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/storage/record.h"

namespace Chainkeep {

/// The words that a player's name must not contain.
struct NGWordDatabase : Tova::SingletonDataAsset<NGWordDatabase> {
  static constexpr std::string_view TABLE_NAME = "banned_words";
  static NGWordDatabase Load();

  /// Anywhere in the text, in exactly that letter case.
  bool IsContainsNGWords(std::string_view text) const;

  std::vector<std::string> words;
};
CHAINKEEP_RECORD(NGWordDatabase, words)

}  // namespace Chainkeep
