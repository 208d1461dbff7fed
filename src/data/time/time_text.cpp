/*
 * Writes a time as UTC text and reads that format back, to the whole second, so milliseconds are
 * lost.
 */
#include "data/time/time_text.h"

#include <ctime>

#include <fmt/chrono.h>

namespace Chainkeep {

std::string ToTimeText(UtcTime time) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
  return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(seconds));
}

std::optional<UtcTime> ParseTimeText(const std::string& text) {
  std::tm fields{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
  // Null means a mismatch, and text left over after the Z is refused too.
  if (!rest || *rest) return std::nullopt;
  return UtcTime(std::chrono::seconds(timegm(&fields)));
}

}  // namespace Chainkeep
