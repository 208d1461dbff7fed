/*
 * Turns a set of tutorial flags into text, from a table of enumerator names built at compile time
 * for bits 0 to 30.
 */
#include "data/save/tutorial_flags.h"

#include "platform/storage/enum_name.h"

namespace Chainkeep {
namespace {

constexpr auto NAMES_BY_BIT = []<int... Bits>(std::integer_sequence<int, Bits...>) {
  return std::array{EnumeratorName<static_cast<ETutorial>(1 << Bits)>()...};
}(std::make_integer_sequence<int, 31>());

}  // namespace

std::string ToString(ETutorial flags) {
  std::string text;
  for (size_t bit = 0; bit < NAMES_BY_BIT.size(); ++bit) {
    if (static_cast<int>(flags) >> bit & 1) text.append(text.empty() ? "" : ", ").append(NAMES_BY_BIT[bit]);
  }
  // Reached with empty text only when none of those bits is set.
  return text.empty() ? "clear" : text;
}

}  // namespace Chainkeep
