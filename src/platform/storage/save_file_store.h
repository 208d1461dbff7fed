#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/checksum.h"
#include "platform/storage/file_layer.h"

namespace Chainkeep {

/// Keeps one text under a key in each named file. A write that fails or is cut short leaves the old or the
/// new file, never a mix, and a checksum reveals damage. A service of the world; its files are in memory
/// until it is opened. Failures throw StorageError.
class SaveFileStore {
 public:
  void Open(std::shared_ptr<IFileLayer> layer) { files = std::move(layer); }

  bool Exists(const std::string& name) const { return files->Exists(name); }
  std::string Read(const std::string& name, std::string_view key) const;
  /// Returns once the text would survive a power cut.
  void Write(const std::string& name, std::string_view key, std::string text);
  /// The same for a text whose writer has reckoned its CRC-32.
  void Write(const std::string& name, std::string_view key, ChecksummedText text);
  void Delete(const std::string& name);
  /// Renames a file to the first free one of "<name>.damaged1", "<name>.damaged2"...
  void MoveAside(const std::string& name);

 private:
  std::shared_ptr<IFileLayer> files = std::make_shared<MemoryFiles>();
};

}  // namespace Chainkeep
