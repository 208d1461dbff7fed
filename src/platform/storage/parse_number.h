#pragma once

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Chainkeep {
namespace Detail {

// libc++ (the browser's build) reads only whole numbers with from_chars. Its C library's strtod reads a
// decimal point whatever the locale, and takes the same text once spaces, a leading '+', hexadecimal,
// infinity and NaN are ruled out.
template <class T>
std::from_chars_result FromChars(const char* begin, const char* end, T& value) {
#ifdef _LIBCPP_VERSION
  if constexpr (std::is_floating_point_v<T>) {
    const std::string_view text(begin, end);
    if (text.empty() || text.front() == '+' || text.find_first_not_of("0123456789.-+eE") != text.npos) {
      return {begin, std::errc::invalid_argument};
    }
    const std::string copy(text);
    char* stop = nullptr;
    value = static_cast<T>(std::strtod(copy.c_str(), &stop));
    if (stop == copy.c_str()) return {begin, std::errc::invalid_argument};
    return {begin + (stop - copy.c_str()), std::errc()};
  } else {
    return std::from_chars(begin, end, value);
  }
#else
  return std::from_chars(begin, end, value);
#endif
}

}  // namespace Detail

/// The whole of the text as a finite decimal number, whatever the locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [stop, error] = Detail::FromChars(begin, end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace Chainkeep
