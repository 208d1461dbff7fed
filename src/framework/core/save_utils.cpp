/*
 * Stores a date as six decimal numbers, one per line, from year down to second, and reads them
 * back in the same order.
 */
#include "framework/core/save_utils.h"

#include <sstream>

#include <fmt/format.h>

#include "platform/core/world.h"
#include "platform/storage/preferences.h"

namespace Chainkeep::Tova::SaveUtils {

using namespace std::chrono;

void SetDate(std::string_view key, local_seconds date) {
  // Rounds down even before 1970, so the time of day is never negative. 2024-03-05 07:08:09 is
  // stored as 2024, 3, 5, 7, 8, 9.
  const local_days midnight = floor<days>(date);
  const year_month_day calendar(midnight);
  const hh_mm_ss time(date - midnight);
  Service<Preferences>().SetString(
      key, fmt::format("{}\n{}\n{}\n{}\n{}\n{}", int{calendar.year()}, unsigned{calendar.month()},
                       unsigned{calendar.day()}, time.hours().count(), time.minutes().count(),
                       time.seconds().count()));
}

local_seconds GetDate(std::string_view key, local_seconds fallback) {
  std::istringstream stored(Service<Preferences>().GetString(key));
  if (stored.view().empty()) return fallback;
  int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
  // Extraction skips the line breaks, and fails if any of the six numbers is missing or malformed.
  if (!(stored >> y >> m >> d >> hour >> minute >> second)) {
    throw std::invalid_argument(fmt::format("the preference {} holds no date", key));
  }
  return local_days(year(y) / m / d) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace Chainkeep::Tova::SaveUtils
