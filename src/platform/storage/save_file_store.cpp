#include "platform/storage/save_file_store.h"

#include <fmt/format.h>

namespace Chainkeep {
namespace {

/// A file is its text followed by this line, so a file that was cut short has lost it.
std::string Trailer(std::string_view key, std::uint32_t crc) {
  return fmt::format("\nchainkeep {} {:08x}\n", key, crc);
}

}  // namespace

std::string SaveFileStore::Read(const std::string& name, std::string_view key) const {
  std::string bytes = files->Read(name);
  const size_t length = bytes.size() - std::min(bytes.size(), Trailer(key, 0).size());
  if (!bytes.ends_with(Trailer(key, Crc32(std::string_view(bytes).substr(0, length))))) {
    throw StorageError(fmt::format("The file {} is damaged", name));
  }
  bytes.resize(length);
  return bytes;
}

void SaveFileStore::Write(const std::string& name, std::string_view key, std::string text) {
  const std::uint32_t crc = Crc32(text);
  Write(name, key, ChecksummedText{std::move(text), crc});
}

void SaveFileStore::Write(const std::string& name, std::string_view key, ChecksummedText text) {
  text.text += Trailer(key, text.crc);
  const std::string temporary = name + ".tmp";
  files->Write(temporary, std::move(text.text));
  files->Sync(temporary);
  files->Rename(temporary, name);
  files->SyncFolder();
}

void SaveFileStore::Delete(const std::string& name) {
  files->Remove(name);
  files->SyncFolder();
}

bool SaveFileStore::IsStored(std::uint64_t mark) const {
  if (!stores) return true;
  const StoreProgress progress = stores->Progress();
  if (progress.stored >= mark) return true;
  // A later store may still cover it, but the next write finds the refusal too and is kept pending meanwhile.
  if (progress.refused >= mark) throw StorageError(progress.reason, progress.code);
  return false;
}

void SaveFileStore::MoveAside(const std::string& name) {
  const auto aside = [&](int number) { return fmt::format("{}.damaged{}", name, number); };
  int number = 1;
  while (files->Exists(aside(number))) ++number;
  files->Rename(name, aside(number));
  files->SyncFolder();
}

}  // namespace Chainkeep
