#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/background_store.h"
#include "platform/storage/checksum.h"
#include "platform/storage/file_layer.h"

namespace Chainkeep {

/// Keeps one text under a key in each named file. A write that fails or is cut short leaves the old or the
/// new file, never a mix, and a checksum reveals damage. A service of the world; its files are in memory
/// until it is opened. Failures throw StorageError.
class SaveFileStore {
 public:
  /// With `background`, where the layer's durable writes are stored after they return (in a page).
  void Open(std::shared_ptr<IFileLayer> layer, std::shared_ptr<IBackgroundStore> background = nullptr) {
    files = std::move(layer);
    stores = std::move(background);
  }

  bool Exists(const std::string& name) const { return files->Exists(name); }
  std::string Read(const std::string& name, std::string_view key) const;
  /// Returns once the text would survive a power cut, or where files are stored in the background, once it is
  /// in the folder that is stored next (see IsStored).
  void Write(const std::string& name, std::string_view key, std::string text);
  /// The same for a text whose writer has reckoned its CRC-32.
  void Write(const std::string& name, std::string_view key, ChecksummedText text);
  void Delete(const std::string& name);
  /// Renames a file to the first free one of "<name>.damaged1", "<name>.damaged2"...
  void MoveAside(const std::string& name);

  /// A mark for all that has been written so far, to ask IsStored about.
  std::uint64_t Mark() const { return stores ? stores->Progress().asked : 0; }
  /// Whether all that was written before the mark is stored: at once where a write returns only then. Throws
  /// StorageError if the store that was to hold it was refused.
  bool IsStored(std::uint64_t mark) const;

 private:
  std::shared_ptr<IFileLayer> files = std::make_shared<MemoryFiles>();
  std::shared_ptr<IBackgroundStore> stores;
};

}  // namespace Chainkeep
