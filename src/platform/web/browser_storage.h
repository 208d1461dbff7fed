#pragma once

#include <filesystem>

#include "platform/storage/background_store.h"
#include "platform/storage/file_layer.h"

namespace Chainkeep {

/// Where the page keeps the player's files: a folder in memory that the page fills from IndexedDB before the
/// game starts (see pre.js) and that is stored back after every durable write.
inline constexpr const char* BROWSER_DATA_DIR = "/data";

/// The page's stores of the data folder into IndexedDB. One store runs at a time, in a single IndexedDB
/// transaction, so that a tab closed in the middle leaves the files as they were before it or after it; a
/// request while one runs makes one more run after it. The state lives on the page, so every object of this
/// class sees the same stores.
class BrowserStore final : public IBackgroundStore {
 public:
  std::uint64_t Store() override;
  StoreProgress Progress() const override;
};

/// The player's data folder in a browser. A write is in the folder at once and stored in the background: what
/// must not go ahead of it waits for its store (StoreOrderedTransport). A store that the browser refused, as
/// when the site's quota is used up, makes the next durable write fail as a full disk does, so that the game
/// keeps the save pending and tries again.
class BrowserFolder final : public IFileLayer {
 public:
  explicit BrowserFolder(std::filesystem::path path) : folder(std::move(path)) {}

  bool Exists(const std::string& name) override { return folder.Exists(name); }
  std::string Read(const std::string& name) override { return folder.Read(name); }
  void Write(const std::string& name, std::string bytes) override;
  void Sync(const std::string& name) override { folder.Sync(name); }
  void Rename(const std::string& from, const std::string& to) override { folder.Rename(from, to); }
  void SyncFolder() override;
  void Remove(const std::string& name) override;

 private:
  DataFolder folder;
  BrowserStore store;
};

}  // namespace Chainkeep
