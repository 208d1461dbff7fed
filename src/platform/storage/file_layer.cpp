/*
 * Carries out the file steps with POSIX calls on a real folder and with a map in memory, and turns
 * a failed step into a StorageError that carries the system's error code. To replace a file
 * durably, a caller writes another name, syncs it, renames it over the old one and then syncs the
 * folder; Write alone does not force the bytes to the disk. The folder's lock lasts until its
 * descriptor is closed in the destructor.
 */
#include "platform/storage/file_layer.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Chainkeep {
namespace {

// The default reads errno at the call, before the formatting below can change it.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, int error = errno) {
  throw StorageError(
      fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)),
      std::error_code(error, std::generic_category()));
}

/// An open file, closed at the end of its scope.
class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags, std::string_view action)
      : number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (number < 0) Fail(action, path);
  }
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return number; }
  // The caller must now close the number; the destructor sees -1 and leaves it alone.
  int Release() { return std::exchange(number, -1); }

 private:
  int number;
};

void SyncPath(const std::filesystem::path& path) {
  const Descriptor file(path, O_RDONLY, "sync");
  // A file system that cannot sync a folder says EINVAL; there is nothing more to be done on it.
  if (fsync(file.Get()) != 0 && errno != EINVAL) Fail("sync", path);
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
  const Descriptor file(path, O_RDONLY, "read");
  std::string bytes;
  char block[1 << 16];
  // Zero is the end of the file. A count of -1 keeps the loop going, so a read interrupted by a
  // signal is tried again.
  while (const ssize_t count = read(file.Get(), block, sizeof block)) {
    if (count > 0) bytes.append(block, count);
    if (count < 0 && errno != EINTR) Fail("read", path);
  }
  return bytes;
}

std::string MemoryFiles::Read(const std::string& name) {
  if (!Exists(name)) Fail("read", name, ENOENT);
  return files[name];
}

void MemoryFiles::Rename(const std::string& from, const std::string& to) {
  if (!Exists(from)) Fail("rename", from, ENOENT);
  files[to] = std::move(files.extract(from).mapped());
}

DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder)) {
  std::error_code error;
  create_directories(path, error);
  if (error) Fail("create the data folder", path, error.value());
  if (access(path.c_str(), W_OK) != 0) Fail("write to the data folder", path);
  Descriptor file(path / "lock", O_RDWR | O_CREAT, "write");
  if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) Fail("lock", path);
    throw StorageError(fmt::format("Another game is already running on the data folder {}", path.string()));
  }
  // Released last: if the constructor throws, ~DataFolder does not run, so until here the
  // Descriptor must do the closing.
  lock = file.Release();
}

DataFolder::~DataFolder() { close(lock); }

bool DataFolder::Exists(const std::string& name) { return access((path / name).c_str(), F_OK) == 0; }

std::string DataFolder::Read(const std::string& name) { return ReadFile(path / name); }

void DataFolder::Write(const std::string& name, std::string text) {
  Descriptor file(path / name, O_WRONLY | O_CREAT | O_TRUNC, "write");
  for (std::string_view bytes = text; !bytes.empty();) {
    const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
    // A write may take fewer bytes than it was offered: if 4 of 10 go, the next turn offers the
    // other 6.
    if (count > 0) bytes.remove_prefix(count);
    if (count < 0 && errno != EINTR) Fail("write", path / name);
  }
  // Some file systems report a failed write only at close, so its result counts too.
  if (close(file.Release()) != 0) Fail("write", path / name);
}

void DataFolder::Sync(const std::string& name) { SyncPath(path / name); }

void DataFolder::Rename(const std::string& from, const std::string& to) {
  if (std::rename((path / from).c_str(), (path / to).c_str()) != 0) Fail("replace", path / to);
}

void DataFolder::SyncFolder() { SyncPath(path); }

void DataFolder::Remove(const std::string& name) {
  if (unlink((path / name).c_str()) != 0 && errno != ENOENT) Fail("delete", path / name);
}

}  // namespace Chainkeep
