#pragma once

#include <filesystem>
#include <memory>

#include "platform/net/transport.h"
#include "platform/storage/file_layer.h"

namespace Chainkeep {

/// Where the page keeps the player's files: a folder in memory that the page fills from IndexedDB before the
/// game starts (see pre.js) and that is stored back after every durable write.
inline constexpr const char* BROWSER_DATA_DIR = "/data";

/// Asks the browser to store every file of the data folder that changed. One store runs at a time, in a
/// single IndexedDB transaction, so that a tab closed in the middle leaves the files as they were before it
/// or after it; a request while one runs makes one more run after it.
void StoreInBrowser();

/// Whether everything written before the last StoreInBrowser() is stored.
bool IsStoredInBrowser();

/// The player's data folder in a browser. A write counts as done once its file is in the folder and a store
/// is under way; a store that the browser refused, as when the site's quota is used up, makes the next
/// durable write fail as a full disk does, so that the game keeps the save pending and tries again.
class BrowserFolder final : public IFileLayer {
 public:
  explicit BrowserFolder(std::filesystem::path path) : folder(std::move(path)) {}

  bool Exists(const std::string& name) override { return folder.Exists(name); }
  std::string Read(const std::string& name) override { return folder.Read(name); }
  void Write(const std::string& name, std::string_view bytes) override;
  void Sync(const std::string& name) override { folder.Sync(name); }
  void Rename(const std::string& from, const std::string& to) override { folder.Rename(from, to); }
  void SyncFolder() override;
  void Remove(const std::string& name) override;

 private:
  DataFolder folder;
};

/// Stores the data folder after each request to the backend inside the page, whose database lives there.
class StoringTransport final : public ITransport {
 public:
  explicit StoringTransport(std::unique_ptr<ITransport> inner) : inner(std::move(inner)) {}

  void Send(RequestId id, HttpRequest request) override {
    inner->Send(id, std::move(request));
    StoreInBrowser();
  }
  std::vector<Answer> Poll() override { return inner->Poll(); }

 private:
  std::unique_ptr<ITransport> inner;
};

}  // namespace Chainkeep
