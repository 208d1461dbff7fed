#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Chainkeep {

/// The whole of the text as a finite decimal number, whatever the locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace Chainkeep
