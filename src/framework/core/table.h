#pragma once

#include <filesystem>
#include <string>

#include "platform/core/world.h"
#include "platform/storage/file_layer.h"
#include "platform/storage/record_json.h"

namespace Chainkeep::Tova {

inline std::filesystem::path TablePath(std::string_view name) {
  return World::Current().ContentDir() / "tables" / (std::string(name) + ".json");
}

/// Reads the table that chainkeep-content baked under `T::TABLE_NAME`. Call it from `T::Load` in a source
/// file, so that the reader is compiled only once.
template <Record T>
T LoadTable() {
  return FromJson<T>(ReadFile(TablePath(T::TABLE_NAME)));
}

}  // namespace Chainkeep::Tova
