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
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace Chainkeep
