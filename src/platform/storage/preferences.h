#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/save_file_store.h"

namespace Chainkeep {

/// The player's small settings, by key. Setting one is cheap: nothing reaches the disk before Flush, which
/// runs with each save, on focus loss and on quit. A service of the world, in memory until it is opened. A
/// value that is missing, or is not of the type asked for, reads as the fallback.
class Preferences {
 public:
  /// Takes the values stored in those files; a damaged store counts as empty.
  void Open(std::shared_ptr<IFileLayer> files);
  /// Writes the values if any has changed. On failure it logs the reason and returns false.
  bool Flush();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const { return values.contains(key); }
  void DeleteAll();

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  SaveFileStore store;
  Values values;
  bool isDirty = false;
};

}  // namespace Chainkeep
