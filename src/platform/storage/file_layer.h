#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Chainkeep {

/// A file could not be read or written, or is damaged. The message is fit to show to the player.
class StorageError : public std::runtime_error {
 public:
  explicit StorageError(const std::string& message, std::error_code code = {})
      : std::runtime_error(message), code(code) {}

  /// The system's reason, if it gave one.
  std::error_code Code() const { return code; }

 private:
  std::error_code code;
};

/// The files of one folder, by name, in the steps that a durable write is made of, so that a test can fail
/// any one of them. Every step throws StorageError.
class IFileLayer {
 public:
  virtual ~IFileLayer() = default;

  virtual bool Exists(const std::string& name) = 0;
  virtual std::string Read(const std::string& name) = 0;
  /// Takes the bytes, which files in memory keep as they are.
  virtual void Write(const std::string& name, std::string bytes) = 0;
  virtual void Sync(const std::string& name) = 0;
  /// Replaces `to` in one step.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  virtual void SyncFolder() = 0;
  /// Does nothing if there is no such file.
  virtual void Remove(const std::string& name) = 0;
};

/// Files in memory. Two worlds that share one see the same "disk", which is how a test restarts the game.
class MemoryFiles : public IFileLayer {
 public:
  bool Exists(const std::string& name) override { return files.contains(name); }
  std::string Read(const std::string& name) override;
  void Write(const std::string& name, std::string bytes) override { files[name] = std::move(bytes); }
  void Sync(const std::string&) override {}
  void Rename(const std::string& from, const std::string& to) override;
  void SyncFolder() override {}
  void Remove(const std::string& name) override { files.erase(name); }

  std::map<std::string, std::string> files;
};

/// The player's data folder, locked against a second game for as long as this object lives.
class DataFolder : public IFileLayer {
 public:
  /// Makes the folder if need be. Throws StorageError if it cannot be written or is in use.
  explicit DataFolder(std::filesystem::path path);
  ~DataFolder() override;
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  bool Exists(const std::string& name) override;
  std::string Read(const std::string& name) override;
  void Write(const std::string& name, std::string bytes) override;
  void Sync(const std::string& name) override;
  void Rename(const std::string& from, const std::string& to) override;
  void SyncFolder() override;
  void Remove(const std::string& name) override;

 private:
  std::filesystem::path path;
  int lock = -1;
};

/// The whole of a file. Throws StorageError.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace Chainkeep
