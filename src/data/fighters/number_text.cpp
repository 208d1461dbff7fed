/*
 * Turns the text form of a card's number choices into a NumberText, rejecting the whole text at
 * the first bad token.
 */
#include "data/fighters/number_text.h"

#include <span>

#include "data/parameters/constants.h"
#include "platform/storage/parse_number.h"
#include "platform/storage/split.h"

namespace Chainkeep {

std::optional<NumberText> NumberText::Parse(std::string_view text) {
  const std::vector<std::string> tokens = Split(text, ' ');
  NumberText result{.isPair = tokens.front() == "/"};
  // The flag serves as the offset: 1 skips the leading "/", 0 keeps every token.
  for (const std::string& token : std::span(tokens).subspan(result.isPair)) {
    const std::optional<int> number = token == "*" ? JOKER_NUMBER : ParseNumber<int>(token);
    // The lower bound is the joker's -1, so that "*" passes.
    if (!number || *number < JOKER_NUMBER || *number > CARD_NUMBER_MAX) return std::nullopt;
    result.numbers.push_back(*number);
  }
  if (result.isPair && result.numbers.size() != MAX_NUMBERS_PER_UNIT) return std::nullopt;
  return result;
}

}  // namespace Chainkeep
