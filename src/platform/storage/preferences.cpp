/*
 * Keeps the settings as texts in a map, which Open loads and Flush writes back whole as one JSON
 * record. The number getters and setters go through the text ones, so SetString is where a changed
 * value is noticed.
 */
#include "platform/storage/preferences.h"

#include "platform/core/log.h"
#include "platform/storage/parse_number.h"
#include "platform/storage/record_json.h"

namespace Chainkeep {
namespace {

constexpr char FILE_NAME[] = "preferences";

}  // namespace

void Preferences::Open(std::shared_ptr<IFileLayer> files) {
  store.Open(std::move(files));
  values.clear();
  isDirty = false;
  try {
    // Assigned only once the whole record has been read, so a damaged one leaves the map empty.
    if (store.Exists(FILE_NAME)) values = FromJson<Values>(store.Read(FILE_NAME, FILE_NAME));
  } catch (const std::runtime_error& error) {
    Log::Warning("The preferences are reset: {}", error.what());
  }
}

bool Preferences::Flush() {
  try {
    if (isDirty) store.Write(FILE_NAME, FILE_NAME, ToJson(values));
    // Not reached if the write throws: the flag then stays set and the next Flush tries again.
    isDirty = false;
  } catch (const StorageError& error) {
    Log::Error("{}", error.what());
  }
  return !isDirty;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  // The whole text must be a number: "12" gives 12, "12px" the fallback.
  return ParseNumber<int>(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return ParseNumber<float>(GetString(key)).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values.find(key);
  return found == values.end() ? std::string(fallback) : found->second;
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, fmt::to_string(value)); }

void Preferences::SetFloat(std::string_view key, float value) { SetString(key, fmt::to_string(value)); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  const auto [entry, isNew] = values.try_emplace(std::string(key));
  // Compared before the assignment below; isNew makes even a first empty text count as a change.
  isDirty |= isNew || entry->second != value;
  entry->second = value;
}

void Preferences::DeleteAll() {
  values.clear();
  isDirty = true;
}

}  // namespace Chainkeep
