#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/sheet.h"
#include "platform/storage/file_layer.h"

namespace Chainkeep::Content {

/// The hand-written files, by their paths within content/. A file that is malformed throws ContentError.
class Sources {
 public:
  explicit Sources(std::filesystem::path root) : root(std::move(root)) {}

  Sheet ReadSheet(const std::string& path) const { return Sheet::Parse(ReadFile(root / path), path); }
  /// Every CSV file of a folder, in the order of their names.
  std::vector<Sheet> ReadSheets(const std::string& folder) const;

  /// Enumerators are written by name, and an unknown member is a mistake.
  template <class T>
  T ReadJson(const std::string& path) const {
    try {
      return FromJson<T>(ReadFile(root / path), EJsonMode::strict);
    } catch (const RecordError& error) {
      throw ContentError(path + ": " + error.what());
    }
  }

 private:
  std::filesystem::path root;
};

}  // namespace Chainkeep::Content
