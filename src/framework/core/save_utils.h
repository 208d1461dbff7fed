#pragma once

#include <chrono>
#include <string_view>

/// A date and time without a zone, kept in a preference to the second.
namespace Chainkeep::Tova::SaveUtils {

void SetDate(std::string_view key, std::chrono::local_seconds date);
/// `fallback` if none is stored. Throws for a text that SetDate did not write.
std::chrono::local_seconds GetDate(std::string_view key, std::chrono::local_seconds fallback);

}  // namespace Chainkeep::Tova::SaveUtils
