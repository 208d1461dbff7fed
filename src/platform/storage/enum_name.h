#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Chainkeep {

/// The name of one enumerator, as the compiler spells it; empty for a value that has none.
template <auto Value>
consteval std::string_view EnumeratorName() {
  std::string_view text = __PRETTY_FUNCTION__;  // "... [Value = Chainkeep::ETeam::enemy]" or "(ETeam)7]"
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

/// The names of a scoped enumeration by value. Only values from 0 to 95 can be named.
template <class E>
inline constexpr auto ENUM_NAMES = []<int... Values>(std::integer_sequence<int, Values...>) {
  return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, 96>());

template <class E>
constexpr bool IsEnumerator(E value) {
  const auto index = static_cast<size_t>(value);
  return index < ENUM_NAMES<E>.size() && !ENUM_NAMES<E>[index].empty();
}

/// The enumerator's name, or the number for a value that has none.
template <class E>
std::string EnumName(E value) {
  if (!IsEnumerator(value)) return std::to_string(static_cast<int>(value));
  return std::string(ENUM_NAMES<E>[static_cast<size_t>(value)]);
}

enum class ELetterCase { exact, ignored };

template <class E>
std::optional<E> ParseEnum(std::string_view name, ELetterCase letterCase = ELetterCase::exact) {
  const auto same = [&](unsigned char a, unsigned char b) {
    return letterCase == ELetterCase::exact ? a == b : std::tolower(a) == std::tolower(b);
  };
  for (size_t index = 0; index < ENUM_NAMES<E>.size() && !name.empty(); ++index) {
    if (std::ranges::equal(ENUM_NAMES<E>[index], name, same)) return static_cast<E>(index);
  }
  return std::nullopt;
}

}  // namespace Chainkeep
